// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "accessible_interfaces.h"
#include "alert.h"
#include "bead_button.h"
#include "board_surface.h"
#include "centring.h"
#include "frame_extents.h"
#include "icon.h"
#include "menu_bar_style.h"
#include "opaque.h"
#include "push_button.h"
#include "qt_layout.h"
#include "readouts.h"
#include "text_bin.h"

namespace {

// A menu item with a check mark that choosing it never takes away.
QAction* addCheckedItem(QMenu* menu, const char* name, Qt::Key shortcut)
{
    QAction* action = menu->addAction(QCoreApplication::translate("Form1", name));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(shortcut));
    action->setShortcutContext(Qt::WindowShortcut);
    // A plain checkable item, which the style draws with its check mark (an item of an
    // exclusive group would be drawn as a radio bullet).
    action->setCheckable(true);
    action->setChecked(true);
    // Choosing a checkable item toggles it: put the mark straight back, before the item's
    // own handler runs and before anything is drawn again.
    QObject::connect(action, &QAction::toggled, action, [action](bool checked) {
        if (!checked) {
            action->setChecked(true);
        }
    });
    return action;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(kWindowCaption));
    setWindowIcon(korvinelWindowIcon());
    installAccessibleInterfaces();

    m_surface = new BoardSurface(this);
    m_surface->setFont(toQFont(kDialogFont));
    m_spoken.emplace(m_surface);
    setCentralWidget(m_surface);
    buildMenu();
    buildControls();
    setKeyboardOrder();

    resize(px(kClientWidth), px(kClientHeight) + std::max(menuBar()->sizeHint().height(), menuBar()->minimumHeight()));
    firstFocus()->setFocus();
}

void Form1::buildMenu()
{
    menuBar()->setStyle(menuBarStyle());
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File"));
    connect(file, &QMenu::aboutToShow, this, [this] { File_Click(1); });
    connect(addCheckedItem(file, QT_TR_NOOP("New"), Qt::Key_F1), &QAction::triggered, this, [this] { New_Click(2); });
    connect(addCheckedItem(file, QT_TR_NOOP("Exit"), Qt::Key_F2), &QAction::triggered, this, [this] { Exit_Click(2); });
    // The bar is as tall as its title's line. A title drawn wholly in a language's face with
    // shorter lines than the bar's own first face (Urdu in FreeSerif, Japanese in IPAex
    // Gothic) would make the bar, and so the frame's place in the window, differ from
    // English: such a bar keeps the height that its first face gives it.
    QFont ownFace = menuBar()->font();
    ownFace.setFamilies({ownFace.families().value(0, ownFace.family())});
    const int shortfall = QFontMetrics(ownFace).height() -
                          QFontMetrics(menuBar()->font()).size(Qt::TextShowMnemonic, file->title()).height();
    if (shortfall > 0) {
        menuBar()->setMinimumHeight(menuBar()->sizeHint().height() + shortfall);
    }
    buildPracticeMenu();
}

void Form1::buildControls()
{
    for (int command = 1; command <= 2 * kRodCount; ++command) {
        const bool upper = isUpperCommand(command);
        const int rod = rodOfCommand(command);
        auto* button = new BeadButton(command, m_surface);
        button->setObjectName(QStringLiteral("Command%1").arg(command));
        button->setGeometry(px(rodButtonLeft(rod)), px(upper ? kUpperButtonTop : kLowerButtonTop),
                            px(kBeadButtonWidth), px(kBeadButtonHeight));
        // Rods are counted from the right, as a learner reads place values: rod 1 holds the ones.
        button->setAccessibleName((upper ? tr("Rod %1 upper beads") : tr("Rod %1 lower beads")).arg(rod + 1));
        button->setToolTip(SpokenFeedback::beadButtonHelp(command));
        connect(button, &QPushButton::clicked, this, [this, command] {
            const Turn turn = m_conversation.pressBead(command);
            m_commands[static_cast<std::size_t>(command - 1)]->setBeadsAtBeam(
                beadsAtBeam(command, m_conversation.state()));
            apply(turn);
        });
        m_commands[static_cast<std::size_t>(command - 1)] = button;
    }

    for (const SideButtonLayout& layout : kSideButtons) {
        auto* button = new PushButton(translatedText("Form1", layout.caption), m_surface);
        button->setObjectName(toQString(layout.name));
        button->setAccessibleName(spokenCaption(button->text()));
        button->setGeometry(toPixels(layout.rect));
        button->setVisible(layout.shownAtFirst);
        m_sideButtons[static_cast<std::size_t>(layout.id)] = button;
    }
    const auto side = [this](SideButton id) { return m_sideButtons[static_cast<std::size_t>(id)]; };
    connect(side(SideButton::ComHide), &QPushButton::clicked, this, [this] { apply(m_conversation.hideAnswers()); });
    connect(side(SideButton::ComView), &QPushButton::clicked, this, [this] { apply(m_conversation.viewAnswers()); });
    connect(side(SideButton::ComHex), &QPushButton::clicked, this,
            [this] { modeButtonClicked(SideButton::ComHex, SideButton::ComBase); });
    connect(side(SideButton::ComBase), &QPushButton::clicked, this,
            [this] { modeButtonClicked(SideButton::ComBase, SideButton::ComHex); });
    connect(side(SideButton::ComReset), &QPushButton::clicked, this, &Form1::ComReset_Click);
    connect(side(SideButton::ComExit), &QPushButton::clicked, this, &Form1::ComExit_Click);

    m_textBin = new TextBinEdit(m_surface);
    m_textBin->setObjectName(QStringLiteral("TextBin"));
    m_textBin->setGeometry(toPixels(kTextBinRect));
    m_textBin->setAccessibleName(tr("Total"));
    m_textBin->setAccessibleDescription(
        tr("The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal"));
    connect(m_textBin, &QLineEdit::textChanged, this, [] { TextBin_Change(); });

    connect(m_surface, &BoardSurface::labelClicked, this,
            [](int rod) { Label1_Click(static_cast<std::int16_t>(rod)); });
    connect(m_surface, &BoardSurface::labBaseClicked, this, [] { LabBase_Click(); });
}

void Form1::modeButtonClicked(SideButton clicked, SideButton twin)
{
    PushButton* button = m_sideButtons[static_cast<std::size_t>(clicked)];
    const bool byKeyboard = button->hasFocus() && !button->clickedByMouse();
    m_holdFocusForTwin = byKeyboard;
    const Turn turn = clicked == SideButton::ComHex ? m_conversation.pressHexadecimal() : m_conversation.pressBase();
    m_holdFocusForTwin = false;
    PushButton* other = m_sideButtons[static_cast<std::size_t>(twin)];
    if (byKeyboard && !button->isVisible() && other->isVisible()) {
        other->setFocus(Qt::OtherFocusReason);
    }
    // Said once the box reads its new number and the focus has settled.
    apply(turn);
}

bool Form1::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a button that is being hidden. During a keyboard mode switch
    // the button's twin, shown in the same place before the handler ends, takes it instead,
    // without the focus visiting another control in between.
    if (m_holdFocusForTwin) {
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

QWidget* Form1::firstFocus() const
{
    return m_surface->findChild<QWidget*>(toQString(kFirstFocus), Qt::FindDirectChildrenOnly);
}

void Form1::setKeyboardOrder()
{
    std::vector<QWidget*> order;
    for (const std::string_view name : kTabOrder) {
        if (name == "Command") {
            order.insert(order.end(), m_commands.begin(), m_commands.end());
        } else {
            order.push_back(m_surface->findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly));
        }
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void Form1::Form_Load()
{
    // The outer size includes the frame, the title bar and the menu bar. Before the first
    // show the toolkit knows the frame only where it draws the frame itself; where a window
    // manager draws it (X11) the manager is asked for it. Where neither is known (no window
    // manager, or a platform that places windows itself) the arithmetic is the same and the
    // outer size is what the toolkit knows.
    winId();
    const std::optional<QMargins> frame = frameExtentsBeforeShow(*this);
    const QRect outer = frame ? geometry().marginsAdded(*frame) : frameGeometry();
    const QRect screen = this->screen()->geometry();
    const auto twips = [](int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); };
    const auto pixels = [](float twips) {
        return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
    };
    const float top = centreOffset(twips(screen.height()), twips(outer.height()));
    const float left = centreOffset(twips(screen.width()), twips(outer.width()));
    const QPoint outerTopLeft(screen.x() + pixels(left), screen.y() + pixels(top));
    if (!frame) {
        move(outerTopLeft);  // the outer frame as far as the toolkit knows it
        return;
    }
    // move() goes by the frame the toolkit knows of, which on X11 before the first show is
    // none: it places the client area, and the manager puts its frame around it.
    const QPoint knownFrame = geometry().topLeft() - pos();
    move(outerTopLeft + QPoint(frame->left(), frame->top()) - knownFrame);
}

void Form1::setBeadTop(BeadArray array, int index, float top)
{
    m_surface->setBeadTop(array, index, top);
}

void Form1::setLabelCaption(int rod, const std::string& caption)
{
    m_surface->setLabelCaption(rod, QString::fromStdString(caption));
}

std::string Form1::textBinText() const
{
    return m_textBin->text().toStdString();
}

void Form1::setTextBinText(const std::string& text)
{
    m_textBin->setText(QString::fromStdString(text));
}

void Form1::setModeControlVisible(ModeControl control, bool visible)
{
    switch (control) {
    case ModeControl::LabBase:
        m_surface->setPaintedLabelVisible(kLabBaseLabel, visible);
        return;
    case ModeControl::LabHex:
        m_surface->setPaintedLabelVisible(kLabHexLabel, visible);
        return;
    case ModeControl::ComBase:
        m_sideButtons[static_cast<std::size_t>(SideButton::ComBase)]->setVisible(visible);
        return;
    case ModeControl::ComHex:
        m_sideButtons[static_cast<std::size_t>(SideButton::ComHex)]->setVisible(visible);
        return;
    }
}

void Form1::setLabelVisible(int rod, bool visible)
{
    m_surface->setPaintedLabelVisible(rod, visible);
}

void Form1::beep()
{
    Alert::beep();
}

void Form1::ComReset_Click()
{
    emit resetRequested(this);
}

void Form1::ComExit_Click()
{
    emit exitRequested(this);
}

void Form1::File_Click(std::int16_t /*index*/) {}

void Form1::New_Click(std::int16_t /*index*/)
{
    ComReset_Click();
}

void Form1::Exit_Click(std::int16_t /*index*/)
{
    ComExit_Click();
}
