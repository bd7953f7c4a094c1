/*
 * A full-window overlay on the main screen that lists the day's lines and scrolls by bottom_, the
 * index of the line at the bottom. Keys, wheel notches and mouse buttons are mapped through
 * LookUpInput to reader actions, and these move bottom_ through ScrollTo, which clamps it and
 * announces the new bottom line. MakeLayout measures everything afresh from the present size, and
 * painting walks upward from bottom_ until the list is full.
 */
#include "reader/backlog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "platform/words.h"
#include "screen/scene_words.h"
#include "window/announce.h"
#include "window/controls.h"
#include "window/game_pads.h"
#include "window/twips.h"

namespace {
TSUGEMI_WORDS(History);
const QColor kBack(18, 22, 52, 246);
const QColor kText(0xF4, 0xF0, 0xFF);
const QColor kName(0xFF, 0xFF, 0xC0);  // the name tag's colour
const QColor kNarration(0xC4, 0xD0, 0xFF);
const QColor kRule(0x70, 0x80, 0xC0);
const QColor kTitle(0xFF, 0xC8, 0xDC);
const QColor kHint(0xA0, 0xA8, 0xD0);

// "\r\n" is replaced first; replacing a lone "\r" first would turn each "\r\n" into two breaks and
// throw off the measured heights.
QString OnScreen(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

// Everything measured anew from the window's present size and fonts.
struct Backlog::Layout {
    QRect list;      // where lines are drawn
    QRect header;
    int nameWidth;   // the speaker's column
    int textLeft;    // x of the text column
    int textWidth;
    int spacing;
    QFont textFont, nameFont, titleFont, hintFont;
    double scale;  // of the main window
};

Backlog::Backlog(QWidget* mainScreen) : QWidget(mainScreen) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    NameItself();
    hide();
    // Lets eventFilter follow the main screen's resizes so that an open history keeps covering it.
    mainScreen->installEventFilter(this);
}

void Backlog::NameItself() {
    setAccessibleName(History::tr("履歴").Shown());
    setAccessibleDescription(History::tr("↑↓で読みかえす　Escで戻る").Shown());
}

// Another language: the header and hints are painted in it; the lines stay as they were shown.
void Backlog::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    NameItself();
    update();
}

void Backlog::Add(const BacklogEntry& entry) {
    // Judged before the push: a view on the newest line follows the new one, while a scrolled-back
    // view stays put.
    const bool atEnd = bottom_ == int(entries_.size()) - 1;
    entries_.push_back(entry);
    if (atEnd) bottom_ = int(entries_.size()) - 1;
    if (isVisible()) update();
}

Backlog::Layout Backlog::MakeLayout() const {
    Layout l;
    l.scale = ControlScale(this);  // the main window's, also in full screen
    const auto tw = [&l](int twips) { return TwipsToPx(twips, l.scale); };
    const int margin = tw(240);
    // The list is tw(180) narrower than the header, which leaves room at its right for the
    // position track.
    l.header = QRect(margin, tw(120), width() - 2 * margin, tw(360));
    l.list = QRect(margin, l.header.bottom() + tw(120), width() - 2 * margin - tw(180),
                   height() - l.header.bottom() - tw(120) - margin);
    l.nameWidth = tw(1335);
    l.textLeft = l.list.left() + l.nameWidth + tw(180);
    l.textWidth = std::max(1, l.list.right() - l.textLeft);
    l.spacing = tw(150);
    l.textFont = DesignFont(11, false, l.scale);
    l.nameFont = DesignFont(9.75, true, l.scale);
    l.titleFont = DesignFont(12, true, l.scale);
    l.hintFont = DesignFont(9, false, l.scale);
    return l;
}

int Backlog::EntryHeight(int i, const Layout& l) const {
    const BacklogEntry& e = entries_[size_t(i)];
    // The text is wrapped to the text column; for a spoken line the name wraps in its own column,
    // and the taller of the two is used.
    const int text = QFontMetrics(l.textFont).boundingRect(QRect(0, 0, l.textWidth, INT_MAX), kFlags, OnScreen(e.text)).height();
    if (e.narration || e.who.isEmpty()) return text;
    const int name = QFontMetrics(l.nameFont).boundingRect(QRect(0, 0, l.nameWidth, INT_MAX), kFlags, e.who).height();
    return std::max(text, name);
}

// Counts the entries, from bottom upward, that fit whole with spacing between them; with a list of
// 300 px, entries of 100 px and spacing of 20 px this gives 100, 220, then 340 > 300, so n = 2.
// The result is at least 1, so paging still moves past a line taller than the list.
int Backlog::LinesAbove(int bottom, const Layout& l) const {
    int used = 0, n = 0;
    for (int i = bottom; i >= 0; --i) {
        used += EntryHeight(i, l) + (n ? l.spacing : 0);
        if (used > l.list.height()) break;
        ++n;
    }
    return std::max(1, n);
}

// The lowest bottom that still fills the list from entry 0: with the numbers above, 100, 220, then
// 340 overflows at i = 2, giving 1. When every entry fits, the result is the last index.
int Backlog::FirstBottom() const {
    const Layout l = MakeLayout();
    int used = 0, i = 0;
    for (; i < int(entries_.size()); ++i) {
        used += EntryHeight(i, l) + (i ? l.spacing : 0);
        if (used > l.list.height()) break;
    }
    return std::clamp(i - 1, 0, std::max(0, int(entries_.size()) - 1));
}

void Backlog::ScrollTo(int bottom) {
    const int last = int(entries_.size()) - 1;
    if (last < 0) return;
    // Never below the bottom that puts the oldest line at the top, so the list cannot be scrolled
    // past its start.
    bottom_ = std::clamp(bottom, std::min(FirstBottom(), last), last);
    update();
    SayBottom();
}

// A screen reader reads the line at the bottom, the one the keys move.
void Backlog::SayBottom() {
    if (bottom_ < 0 || bottom_ >= int(entries_.size())) return;
    const BacklogEntry& e = entries_[size_t(bottom_)];
    Announce(this, LineAnnouncement(e.narration ? QString() : e.who, e.text));
}

void Backlog::Open() {
    bottom_ = int(entries_.size()) - 1;
    wheelAngle_ = 0;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    Announce(this, History::tr("履歴").Shown());
    SayBottom();
    emit Opened();
}

void Backlog::Close() {
    if (!isVisible()) return;
    hide();
    emit Closed();
}

void Backlog::Key(QKeyEvent* e) {
    if (e->type() == QEvent::KeyPress) Act(LookUpInput(ReaderPlace::InHistory, KeyInput(e->key())));
}

void Backlog::Act(ReaderAction action) {
    const int last = int(entries_.size()) - 1;
    // One screenful less one line, so the line at the edge stays in view; an empty list (bottom_
    // of -1) is measured from 0.
    const auto page = [this] { return std::max(1, LinesAbove(std::max(bottom_, 0), MakeLayout()) - 1); };
    switch (action) {
        case ReaderAction::Back: Close(); break;
        case ReaderAction::ScrollUp: ScrollTo(bottom_ - 1); break;
        case ReaderAction::ScrollDown: ScrollTo(bottom_ + 1); break;
        case ReaderAction::PageUp: ScrollTo(bottom_ - page()); break;
        case ReaderAction::PageDown: ScrollTo(bottom_ + page()); break;
        case ReaderAction::ToOldest: ScrollTo(0); break;
        case ReaderAction::ToNewest: ScrollTo(last); break;
        default: break;
    }
}

void Backlog::wheelEvent(QWheelEvent* e) {
    // Deltas are summed so that fine-grained wheels act once per 120 units; the rest carries over
    // to the next event.
    wheelAngle_ += e->angleDelta().y();
    e->accept();
    while (wheelAngle_ >= 120 || wheelAngle_ <= -120) {  // a notch at a time
        const int direction = wheelAngle_ > 0 ? +1 : -1;
        wheelAngle_ -= direction * 120;
        const ReaderAction action = LookUpInput(ReaderPlace::InHistory, WheelInput(direction));
        // Scrolling down at the newest line closes the history, and any notches left over are
        // dropped.
        if (action == ReaderAction::ScrollDown && bottom_ >= int(entries_.size()) - 1) {  // down at the newest line: back to the story
            Close();
            return;
        }
        Act(action);
    }
}

void Backlog::mousePressEvent(QMouseEvent* e) {
    e->accept();
    Act(LookUpInput(ReaderPlace::InHistory, ButtonInput(e->button())));
}

bool Backlog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize && isVisible()) setGeometry(parentWidget()->rect());
    return false;
}

void Backlog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBack);
    const Layout l = MakeLayout();

    p.setFont(l.titleFont);
    p.setPen(kTitle);
    p.drawText(l.header, Qt::AlignLeft | Qt::AlignVCenter, History::tr("履歴").Shown());
    p.setFont(l.hintFont);
    p.setPen(kHint);
    p.drawText(l.header, Qt::AlignRight | Qt::AlignVCenter,
               GamePads::Instance().Count() > 0  // with a pad in the hand, its own buttons
                   ? History::tr("右スティック・十字キーで読みかえす　B・Yで戻る").Shown()
                   : History::tr("ホイール・↑↓で読みかえす　ホイール↓・Esc・右クリックで戻る").Shown());
    p.drawLine(l.header.left(), l.header.bottom() + TwipsToPx(60, l.scale), l.header.right(), l.header.bottom() + TwipsToPx(60, l.scale));

    if (entries_.empty()) {
        p.setFont(l.textFont);
        p.drawText(l.list, Qt::AlignCenter, History::tr("（まだ何もありません）").Shown());
        return;
    }
    p.save();
    // The clip reaches tw(180) past the list, which covers the track's room, and keeps the lines
    // out of the header and the margins.
    p.setClipRect(l.list.adjusted(0, 0, TwipsToPx(180, l.scale), 0));
    int y = l.list.bottom() + 1;
    for (int i = bottom_; i >= 0 && y > l.list.top(); --i) {
        const BacklogEntry& e = entries_[size_t(i)];
        const int h = EntryHeight(i, l);
        // The bottom entry is always drawn, clipped at the top if it is taller than the list; the
        // first entry above it that does not fit whole ends the loop.
        if (y - h < l.list.top() && i != bottom_) break;  // only whole lines above the newest one shown
        y -= h;
        const QRect textRect(l.textLeft, y, l.textWidth, h);
        if (e.narration) {
            p.setPen(QPen(kRule, std::max(1, TwipsToPx(30, l.scale))));
            p.drawLine(l.textLeft - TwipsToPx(90, l.scale), y + 2, l.textLeft - TwipsToPx(90, l.scale), y + h - 2);
            p.setPen(kNarration);
        } else {
            p.setFont(l.nameFont);
            p.setPen(kName);
            p.drawText(QRect(l.list.left(), y, l.nameWidth, h), kFlags, e.who);
            p.setPen(kText);
        }
        p.setFont(l.textFont);
        p.drawText(textRect, kFlags, OnScreen(e.text));
        y -= l.spacing;
    }
    p.restore();

    // Where the lines on screen stand in the whole day.
    const int n = int(entries_.size());
    const QRect track(l.list.right() + TwipsToPx(120, l.scale), l.list.top(), std::max(2, TwipsToPx(45, l.scale)), l.list.height());
    const int shown = std::min(n, LinesAbove(bottom_, l));
    // The thumb's length is the share of entries on screen, but never shorter than tw(240); its
    // offset is the share of entries above the screen. With 100 entries, 10 shown, bottom_ 49 and
    // a 500 px track, the thumb is 50 px and its offset is 450 * 40 / 90 = 200.
    const int thumb = std::max(TwipsToPx(240, l.scale), track.height() * shown / n);
    const int top = track.top() + (track.height() - thumb) * std::max(0, bottom_ + 1 - shown) / std::max(1, n - shown);
    p.fillRect(track, QColor(255, 255, 255, 40));
    p.fillRect(QRect(track.left(), top, track.width(), thumb), kHint);
}
