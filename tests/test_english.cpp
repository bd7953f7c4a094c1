// The game in English: the translation file is whole and in step with the
// code, every English line fits where it is shown, a day in English is the
// Japanese day in other words, and the language can change at a waiting
// line, with the history open and before a day is continued.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "credits/form4_staff_roll.h"
#include "credits/form5_end_card.h"
#include "platform/language.h"
#include "platform/settings_store.h"
#include "reader/backlog.h"
#include "reader/reader_comforts.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/play_through.h"
#include "support/player.h"

namespace {
struct Message {
    QString context, source, translation, type;
};

// The messages of a .ts file as lupdate wrote them (a carriage return is a <byte/>).
std::vector<Message> ReadTs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<Message> out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) context = xml.readElementText();
            else if (name == QLatin1String("message")) m = Message{context, {}, {}, {}};
            else if (name == QLatin1String("source")) text = &m.source;
            else if (name == QLatin1String("translation")) {
                text = &m.translation;
                m.type = xml.attributes().value("type").toString();
            } else if (name == QLatin1String("byte") && text)
                *text += QChar(xml.attributes().value("value").mid(1).toInt(nullptr, 16));
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")) text = nullptr;
            if (xml.name() == QLatin1String("message")) out.push_back(m);
        }
    }
    return out;
}

const QString kTs = QStringLiteral(TSUGEMI_SOURCE_DIR "/i18n/tsugemi_en.ts");

QSet<QString> Placeholders(const QString& s) {
    QSet<QString> out;
    for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(s)) out << m.captured();
    return out;
}

bool HasJapanese(const QString& s) {
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return s.contains(japanese);
}

// The contexts whose words go into the message window.
bool IsStoryLine(const QString& context) { return context.endsWith(QLatin1String("Lines")); }

const QStringList kLineKinds = {"say", "narrate", "showline"};

// What a day was, whatever its language: how many lines, which pictures, which choices.
QStringList Shape(const std::vector<Shown>& shown) {
    QStringList out;
    for (const Shown& s : shown) out << (kLineKinds.contains(s.kind) ? s.kind : s.kind + "|" + s.text);
    return out;
}

void WriteLanguageSetting(const QString& configDir, const QString& code) {
    QDir().mkpath(configDir);
    QFile f(configDir + "/Velkora.conf");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Tsugemi]\nLanguage=" + code.toLatin1() + "\n");
}

// Runs fn, and while it waits, performs the action once the line is up.
void WhileWaiting(const std::function<void()>& fn, const std::function<void()>& action) {
    QTimer::singleShot(0, action);
    fn();
}

TSUGEMI_WORDS(PrologueLines);
TSUGEMI_WORDS(Names);
}  // namespace

class TestEnglish : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

    void english() { QVERIFY(UseLanguage(Language::English)); }

private slots:
    void init() { world = std::make_unique<TestWorld>(TestWorld::RealAssets); }
    void cleanup() {
        UseLanguage(Language::Japanese);
        world.reset();
    }

    // Every message translated, none left over from code that is gone, the
    // same placeholders on both sides, no Japanese in the English; and what
    // lupdate finds in the code today is exactly what the file holds.
    void translationIsWhole() {
        const std::vector<Message> messages = ReadTs(kTs);
        QVERIFY(messages.size() > 500);
        for (const Message& m : messages) {
            const QString where = m.context + ": " + m.source;
            QVERIFY2(m.type.isEmpty(), qPrintable(where + " is " + m.type));
            QVERIFY2(!m.translation.trimmed().isEmpty() || m.source.trimmed().isEmpty(), qPrintable(where + " has no English"));
            QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), qPrintable(where + " -> " + m.translation));
            QVERIFY2(!HasJapanese(m.translation) || m.source == m.translation, qPrintable(where + " -> " + m.translation));
        }

        QTemporaryDir tmp;
        const QString fresh = tmp.filePath("fresh.ts");
        QFile::copy(kTs, fresh);
        QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TSUGEMI_SOURCE_DIR));
        lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate",
                      {"-silent", "-I", ".", "-locations", "none", "platform", "window", "sound", "record", "screen",
                       "reader", "credits", "story", "album", "app", "-ts", fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QStringList news;
        for (const Message& m : ReadTs(fresh))
            if (!m.type.isEmpty()) news << m.type + " " + m.context + ": " + m.source;
        QVERIFY2(news.isEmpty(), qPrintable(news.join('\n')));
    }

    // The desktop's message language as gettext reads it; only a language
    // other than Japanese makes the first start English.
    void desktopLanguage_data() {
        QTest::addColumn<QStringList>("env");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("nothing set") << QStringList{"", "", "", ""} << "" << false;
        QTest::newRow("C.UTF-8 (the tests)") << QStringList{"", "C.UTF-8", "", "en_US.UTF-8"} << "" << false;
        QTest::newRow("POSIX ignores LANGUAGE") << QStringList{"en", "", "", "POSIX"} << "" << false;
        QTest::newRow("Japanese") << QStringList{"", "", "", "ja_JP.UTF-8"} << "ja" << false;
        QTest::newRow("English") << QStringList{"", "", "", "en_GB.UTF-8"} << "en" << true;
        QTest::newRow("German") << QStringList{"", "", "", "de_DE.UTF-8"} << "de" << true;
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"", "", "ja_JP.UTF-8", "en_US.UTF-8"} << "ja" << false;
        QTest::newRow("LC_ALL over all") << QStringList{"", "fr_FR@euro", "ja_JP.UTF-8", ""} << "fr" << true;
        QTest::newRow("LANGUAGE first") << QStringList{"ja:en", "", "", "en_US.UTF-8"} << "ja" << false;
    }
    void desktopLanguage() {
        QFETCH(QStringList, env);
        QFETCH(QString, language);
        QFETCH(bool, foreign);
        const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QMap<QString, QByteArray> saved;
        for (int i = 0; i < 4; ++i) {
            saved[names[i]] = qgetenv(names[i]);
            qputenv(names[i], env[i].toLocal8Bit());
        }
        const QString got = DesktopMessageLanguage();
        const bool gotForeign = DesktopIsForeign();
        for (int i = 0; i < 4; ++i) qputenv(names[i], saved[names[i]]);
        QCOMPARE(got, language);
        QCOMPARE(gotForeign, foreign);
    }

    // Every English line of the story fits the message window at 1x in its
    // own font (three lines of text and the marker's line), every name fits
    // the name tag, every place its button, and the other windows' words their labels.
    void everyLineFits() {
        english();
        Form1& f = form1();
        QCOMPARE(f.Scale(), 1.0);
        const QFont lineFont = f.Label1->font();
        QCOMPARE(QFontInfo(lineFont).family(), QString("DejaVu Sans"));
        const QRect window = f.Label1->contentsRect();
        const int lineHeight = QFontMetrics(lineFont).lineSpacing();
        QStringList tooLong;
        int lines = 0;
        for (const Message& m : ReadTs(kTs)) {
            if (!IsStoryLine(m.context) && m.context != "SceneLines") continue;
            ++lines;
            // The longest name the story inserts: a place inside a sentence, or Akihiro.
            QString text = m.translation;
            text.replace("%1", m.source.contains("来てるの") && !m.source.contains("%2") ? "the Philosopher’s Path" : "Akihiro");
            text.replace("%2", "the Philosopher’s Path");
            const int height = QFontMetrics(lineFont).boundingRect(window, Qt::TextWordWrap, text).height();
            if (height > window.height() - lineHeight) tooLong << m.context + ": " + text;
        }
        QVERIFY(lines > 300);
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join('\n')));

        auto fits = [](QWidget* w, const QString& text, int margin) {
            return QFontMetrics(w->font()).horizontalAdvance(text) + margin <= w->width();
        };
        for (const QString& name : {"Hiroko", "Miho", "Mikio", "God", "God’s voice", "Akihiro"})
            QVERIFY2(fits(f.Label4, name, 4), qPrintable(name));
        for (int i = 0; i < kPlaceCount; ++i) QVERIFY2(fits(f.Command1[i], f.Command1[i]->text(), 8), qPrintable(f.Command1[i]->text()));
        QVERIFY(fits(f.cmdMap, f.cmdMap->text(), 8));
        StartRinging(Names::tr("美穂"));
        QVERIFY2(fits(f.Label5, f.Label5->Caption(), 0), qPrintable(f.Label5->Caption()));
        StopRinging();

        Form3& title = form3();
        title.OfferToContinue();
        QVERIFY(fits(title.Command4, title.Command4->text(), 8));
        Form2& setup = form2();
        setup.Form_Load();
        for (QWidget* w : setup.findChildren<VbLabel*>()) {
            auto* label = static_cast<VbLabel*>(w);
            const int h = QFontMetrics(label->font()).boundingRect(label->contentsRect(), Qt::TextWordWrap, label->Caption()).height();
            const QFontMetrics fm(label->font());
            QVERIFY2(h <= label->height() || h - fm.lineSpacing() + fm.ascent() + fm.descent() <= label->height() + 1,
                     qPrintable(QString("%1: %2 of %3 px").arg(label->Caption()).arg(h).arg(label->height())));
        }
        for (QRadioButton* r : setup.Option1) QVERIFY(fits(r, r->text(), 24));
        QVERIFY(setup.Label4->isHidden());  // no honorific in English
        QCOMPARE(setup.Text1->text(), QString("Akihiro"));
        Form5& card = form5();
        for (VbLabel* l : card.Label1) QVERIFY2(fits(l, l->Caption(), 0), qPrintable(l->Caption()));
    }

    // At a waiting line: the line, its name tag and the phone are drawn again
    // in the new language, the story waits on, and the next click goes on by one line.
    // The history keeps what was shown, in the language it was shown in.
    void switchAtWaitingLine() {
        Form1& f = form1();
        f.Show();
        gs().playerGender = 2;
        gs().boyName = QStringLiteral("明博");
        StartRinging(Names::tr("美穂"));
        QStringList seen;
        int clicks = 0;
        WhileWaiting(
            [&] {
                Say(Names::tr("宏子"), PrologueLines::tr("「おはよう。%1くん。」").arg(BoyName()));
                Say(Names::tr("美穂"), PrologueLines::tr("「それじゃ、ツゲミに向けて出発～！」"));
            },
            [&] {
                seen << f.Label4->Caption() + "|" + f.Label1->Caption().section("\r\n", 0, 0) + "|" + f.Label5->Caption();
                english();
                QCoreApplication::processEvents();  // the windows hear of the change
                seen << f.Label4->Caption() + "|" + f.Label1->Caption().section("\r\n", 0, 0) + "|" + f.Label5->Caption();
                QCOMPARE(gs().waitingForClick, kTrue);  // the story has not moved on
                QVERIFY(f.Label1->Caption().endsWith("▼"));
                const std::vector<BacklogEntry>& history = f.findChild<Backlog*>()->Entries();
                QCOMPARE(history.back().text, QString("「おはよう。明博くん。」"));  // as it was shown
                QCOMPARE(f.Label1->SpokenName(), QString("Hiroko"));
                ClickWidget(f.Label1);
                ++clicks;
                QTimer::singleShot(0, [&] {
                    seen << f.Label4->Caption() + "|" + f.Label1->Caption().section("\r\n", 0, 0);
                    ClickWidget(f.Label1);
                });
            });
        StopRinging();
        QCOMPARE(clicks, 1);
        QCOMPARE(seen, QStringList({"宏子|「おはよう。明博くん。」|着信:美穂", "Hiroko|“Good morning, Akihiro.”|Call: Miho",
                                    "Miho|“All right! Next stop, Tsugemi!”"}));
        QCOMPARE(f.cmdMap->text(), QString("Tsugemi Map"));
        QCOMPARE(f.Command1[8]->text(), QString("Philosopher’s Path"));
        QCOMPARE(f.font().family(), form1().font().family());
    }

    // The title's language button: only on a desktop in another language, and
    // it changes the title's own words at once and remembers the choice.
    void titleButton() {
        QVERIFY(!form3().Command5);  // the tests' C locale: the title as it always was
        form3().Unload();
        const QByteArray all = qgetenv("LC_ALL");
        qputenv("LC_ALL", "en_US.UTF-8");
        Form3& title = form3();
        qputenv("LC_ALL", all);
        QVERIFY(title.Command5);
        QCOMPARE(title.Command5->text(), QString("English"));
        ClickWidget(title.Command5);
        QCoreApplication::processEvents();
        QVERIFY(InEnglish());
        QCOMPARE(title.Command5->text(), QString("日本語"));
        QCOMPARE(title.windowTitle(), QString("Towariko ~ ©2025-2026 Kaedezaka Kobo"));
        QCOMPARE(GetSetting("Language"), QString("en"));
    }

    // A whole day in English and its Japanese twin (the same seed and clock):
    // the same lines, pictures and choices, no Japanese in the English but the
    // name the player typed, and the plan file byte for byte the same. A day
    // left in Japanese and continued in English goes on in English, and its
    // lines count as read as the Japanese ones do.
    void dayInEnglish() {
        const QStringList day = {"--role", "1", "--name", "健太", "--seed", "11", "--strategy", "meet=lucky,pray"};
        const QMap<QString, QString> clock = {{"TSUGEMI_CLOCK", "2026-04-05T10:20:30"}};
        PlayThrough japanese, english, continued;
        for (PlayThrough* p : {&japanese, &english, &continued}) p->shortCredits();
        WriteLanguageSetting(english.programDir() + "/config", "en");
        japanese.start(day, clock);
        english.start(day, clock);
        continued.start(day + QStringList{"--kill-at", "line:40"}, clock);
        QVERIFY(japanese.finish());
        QVERIFY(english.finish());
        QVERIFY(continued.finish());
        WriteLanguageSetting(continued.programDir() + "/config", "en");
        continued.start(day + QStringList{"--continue"}, clock);
        QVERIFY(continued.finish());
        QCOMPARE(english.exitCode, 0);
        QCOMPARE(continued.exitCode, 0);

        QCOMPARE(Shape(english.transcript), Shape(japanese.transcript));
        QVERIFY(japanese.count("say") > 100);
        for (const Shown& s : english.transcript) {
            if (!kLineKinds.contains(s.kind)) continue;
            const QString text = QString(s.who + " " + s.text).remove("健太");
            QVERIFY2(!HasJapanese(text), qPrintable(s.who + ": " + s.text));
        }
        QCOMPARE(english.planFile(), japanese.planFile());
        QVERIFY(QString(QStringDecoder("CP932")(english.planFile())).contains("ラッキープレイスは"));

        // The continued day: Japanese up to where it was left, English from where it went live.
        bool live = false;
        int englishLines = 0;
        for (const Shown& s : continued.transcript) {
            live = live || s.kind == "continued";
            if (live && kLineKinds.contains(s.kind) && !s.text.isEmpty()) {
                QVERIFY2(!HasJapanese(QString(s.text).remove("健太")), qPrintable(s.text));
                ++englishLines;
            }
        }
        QVERIFY(englishLines > 50);
        auto readCount = [](const PlayThrough& p) {
            QFile f(p.playerFile("read_lines.dat"));
            return f.open(QIODevice::ReadOnly) ? f.size() : -1;
        };
        QCOMPARE(readCount(english), readCount(japanese));
        QCOMPARE(readCount(continued), readCount(japanese));
    }
};

QTEST_MAIN(TestEnglish)
#include "test_english.moc"
