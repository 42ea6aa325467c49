#include "message_limiter.h"

#include <QString>
#include <cstdio>
#include <mutex>

namespace velox {
namespace {

// Distinct texts remembered; a program that makes up new ones without end is forgotten now and
// then rather than growing without bound.
constexpr std::size_t kMaxTexts = 64;

std::mutex limiterMutex;
MessageLimiter limiter;
QtMessageHandler previousHandler = nullptr;

void LimitedHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::string shown;
    if (type == QtFatalMsg) {
        shown = text.toStdString();
    } else {
        const std::lock_guard lock(limiterMutex);
        shown = limiter.Filter(text.toStdString(), MessageLimiter::Clock::now());
    }
    if (!shown.empty()) previousHandler(type, context, QString::fromStdString(shown));
}

}  // namespace

std::string MessageLimiter::Filter(const std::string& message, Clock::time_point now) {
    auto found = seen_.find(message);
    if (found != seen_.end() && now - found->second.shownAt < kInterval) {
        ++found->second.heldBack;
        return {};
    }
    if (found == seen_.end()) {
        if (seen_.size() >= kMaxTexts) seen_.clear();
        found = seen_.emplace(message, Seen{}).first;
    }
    std::string line = message;
    if (found->second.heldBack > 0)
        line += " (" + std::to_string(found->second.heldBack) + " more like it held back)";
    found->second = Seen{now, 0};
    return line;
}

void LimitRepeatedMessages() {
    previousHandler = qInstallMessageHandler(LimitedHandler);
    if (previousHandler == nullptr) {
        // Qt's default handler is what qInstallMessageHandler(nullptr) restores; reach it
        // through qt_message_output's formatting.
        previousHandler = [](QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
            const QString line = qFormatLogMessage(type, context, text);
            std::fprintf(stderr, "%s\n", qPrintable(line));
            std::fflush(stderr);
        };
    }
}

}  // namespace velox
