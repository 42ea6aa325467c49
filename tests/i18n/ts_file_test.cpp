#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include "sorted_matches.h"

namespace velox {
namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty for a finished translation; "unfinished", "vanished", "obsolete"
};

struct TsFile {
    QString language;
    QList<Message> messages;
};

TsFile ReadTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            ts.messages.append(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ts;
}

QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    return SortedMatches(placeholder, text);
}

// Access keys: an '&' before anything but another '&' (which writes a literal '&').
int AccessKeyCount(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) ++count;
        ++i;
    }
    return count;
}

class TsFileTest : public ::testing::TestWithParam<const char*> {};

// A translation can be finished and still break the program: a lost %1 shows a raw
// placeholder, a lost access key makes a menu unreachable from the keyboard, and a lost
// space at either end runs two texts that the program joins into one another.
TEST_P(TsFileTest, EveryTranslationKeepsWhatTheProgramReliesOn) {
    const QString language = QString::fromLatin1(GetParam());
    const TsFile ts = ReadTs(QStringLiteral(VELOX_TS_DIR "/velox_%1.ts").arg(language));
    EXPECT_EQ(ts.language, language);
    ASSERT_FALSE(ts.messages.isEmpty());
    for (const Message& m : ts.messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_EQ(m.type, QString()) << where;
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        EXPECT_EQ(AccessKeyCount(m.translation), AccessKeyCount(m.source)) << where;
        EXPECT_EQ(m.translation.startsWith(QLatin1Char(' ')), m.source.startsWith(QLatin1Char(' ')))
            << where;
        EXPECT_EQ(m.translation.endsWith(QLatin1Char(' ')), m.source.endsWith(QLatin1Char(' ')))
            << where;
        // The help text's lines stay lines; no other text breaks.
        EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
            << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TsFileTest, ::testing::Values("de", "fr", "es"));

}  // namespace
}  // namespace velox
