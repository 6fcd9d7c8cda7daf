// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>

#include <memory>

#include "offscreen_main.h"
#include "window_helpers.h"

// Whatever a learner types or pastes into the box, the window keeps working, the box
// never holds more than 8 UTF-16 units nor half a character, and HexaDecimal shows a
// defined result.
class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenNotices(); }
    void init();
    void cleanup();

    void pastedThenConverted_data();
    void pastedThenConverted();
    void typedThenConverted_data();
    void typedThenConverted();
    void textTypedInHexModeIsNeverRead();

private:
    std::unique_ptr<Form1> m_window;
};

// Leaves the beads worth 1 but the box empty. The two then differ, and a later "1" in the box can
// only have come from the beads, not from the text a test put there.
void HostileInputTest::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    click(*m_window, commandOf(*m_window, 16));  // rod 0 at 1: the box shows "1"
    textBinOf(*m_window)->clear();
}

void HostileInputTest::cleanup()
{
    m_window.reset();
}

// Each row gives the pasted text, the part the box keeps and the hexadecimal result. Reading stops
// at the first character that cannot continue a number, and text with no number at its start gives
// 0.
void HostileInputTest::pastedThenConverted_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");       // what the box holds after the paste
    QTest::addColumn<QString>("converted");  // the box after HexaDecimal

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // outside the BMP: two UTF-16 units
    // Ten thousand sevens are cut to eight, and 77777777 is 4A2CB71 in hexadecimal.
    QTest::newRow("10 kB of digits") << QString(10240, QLatin1Char('7')) << "77777777" << "4A2CB71";
    QTest::newRow("10 kB of letters") << QString(10240, QLatin1Char('x')) << "xxxxxxxx" << "0";
    QTest::newRow("NUL ends the number") << QStringLiteral("12") + QChar(0) + QStringLiteral("34")
                                         << QStringLiteral("12") + QChar(0) + QStringLiteral("34") << "C";
    QTest::newRow("control characters end it") << QStringLiteral("5\x01\x1b" "9") << QStringLiteral("5\x01\x1b" "9")
                                               << "5";
    // The blanks between the digits do not end the number: 1, 2 and 3 are read as 123, which is
    // 7B.
    QTest::newRow("tabs and line feeds are skipped") << QStringLiteral("1\t2\n3") << QStringLiteral("1\t2\n3")
                                                     << "7B";
    QTest::newRow("carriage return ends it") << QStringLiteral("1\r2") << QStringLiteral("1\r2") << "1";
    QTest::newRow("emoji ends the number") << "12" + emoji + "34" << "12" + emoji + "34" << "C";
    // Seven digits and a two-unit emoji need nine units. The emoji is dropped whole, as keeping
    // its first half would leave a lone surrogate; with six digits, in the next row, it fits
    // exactly.
    QTest::newRow("emoji that does not fit whole is left out") << "1234567" + emoji << "1234567" << "12D687";
    QTest::newRow("emoji that fits whole stays") << "123456" + emoji << "123456" + emoji << "1E240";
    QTest::newRow("lone surrogate is left out") << QStringLiteral("42") + QChar(0xD800) << "42" << "2A";
    QTest::newRow("right-to-left mark first") << QString(QChar(0x200F)) + "123" << QString(QChar(0x200F)) + "123"
                                              << "0";
    QTest::newRow("right-to-left mark after") << "123" + QString(QChar(0x200F)) << "123" + QString(QChar(0x200F))
                                              << "7B";
    QTest::newRow("full-width digits") << QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92") << QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92") << "0";
    QTest::newRow("Arabic-Indic digit after 5") << QString::fromUtf8("5\xD9\xA3") << QString::fromUtf8("5\xD9\xA3") << "5";
    QTest::newRow("lone minus") << "-" << "-" << "0";
    QTest::newRow("lone full stop") << "." << "." << "0";
    // Reading ends at the second full stop, so 1.2 is converted and rounds to 1.
    QTest::newRow("two full stops") << "1.2.3" << "1.2.3" << "1";
    QTest::newRow("two minus signs") << "--5" << "--5" << "0";
    QTest::newRow("plus sign") << "+5" << "+5" << "5";
    QTest::newRow("exponent ends it") << "1e9" << "1e9" << "1";
    // The text is exactly eight characters long, so it is held whole. Reading ends at the E, and
    // 9.9 rounds to 10, which is A.
    QTest::newRow("exponent at the limit") << "9.9E+307" << "9.9E+307" << "A";
    QTest::newRow("radix prefix &H") << "&HFF" << "&HFF" << "0";
    QTest::newRow("radix prefix 0x") << "0x1F" << "0x1F" << "0";
    QTest::newRow("type suffix") << "12%" << "12%" << "C";
    // Negative numbers appear as 32-bit two's complement: 4294967296 - 9999999 = 4284967297, which
    // is FF676981.
    QTest::newRow("largest negative that fits") << "-9999999" << "-9999999" << "FF676981";
}

void HostileInputTest::pastedThenConverted()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(QString, converted);
    QLineEdit* box = textBinOf(*m_window);

    QApplication::clipboard()->setText(pasted);
    // Pastes from the clipboard as an edit, so the limits of the box are applied to the text
    // before it is compared.
    box->paste();
    QCOMPARE(box->text(), held);
    QVERIFY(box->text().size() <= 8);

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), converted);
    // The conversion reads the box alone: rod 0 keeps its bead and its caption "1", whatever was
    // pasted.
    QCOMPARE(m_window->surface()->labelCaption(0), QStringLiteral("1"));
    QVERIFY(m_window->surface()->isLabHexVisible());

    // Going back to base 10 takes the total from the beads, so the pasted text is gone and the box
    // shows 1.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComBase")));
    QCOMPARE(box->text(), QStringLiteral("1"));
}

void HostileInputTest::typedThenConverted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("converted");
    QTest::newRow("typing stops at eight") << "123456789" << "12345678" << "BC614E";
    // The blanks after the sign and between the digits are skipped, so this is -25, or FFFFFFE7 in
    // two's complement.
    QTest::newRow("sign and blanks") << "- 2 5" << "- 2 5" << "FFFFFFE7";
    // -3.5 lies halfway and goes to -4, which is FFFFFFFC; cutting off the fraction would give -3
    // and FFFFFFFD.
    QTest::newRow("decimal tie") << "-3.5" << "-3.5" << "FFFFFFFC";
}

void HostileInputTest::typedThenConverted()
{
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(QString, converted);
    QLineEdit* box = textBinOf(*m_window);
    click(*m_window, box);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), held);
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), converted);
}

// Fills the box while hexadecimal mode is already on, then presses a bead. The sum must come from
// the beads: 1 from init() plus 5 from the upper bead of rod 2 is 6, with no trace of 99999999.
void HostileInputTest::textTypedInHexModeIsNeverRead()
{
    QLineEdit* box = textBinOf(*m_window);
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    box->clear();
    QApplication::clipboard()->setText(QString(10240, QLatin1Char('9')));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("99999999"));
    QVERIFY(m_window->surface()->isLabHexVisible());

    click(*m_window, commandOf(*m_window, 2));  // a bead click: back to decimal, the sum in the box
    QCOMPARE(box->text(), QStringLiteral("6"));
    QVERIFY(m_window->surface()->isLabBaseVisible());
}

KORVINEL_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
