#include "FitToScreen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>
#include <QWheelEvent>

namespace olbrask::platform {

namespace {

constexpr char DesignSizeProperty[] = "olbraskDesignSize";
constexpr char ScrollAreaName[] = "olbraskScrollArea";
// A title bar and thin borders, until the window manager tells its own.
constexpr QMargins UsualFrame(4, 32, 4, 4);

QMargins marginsOf(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

QScrollArea* scrollAreaOf(QWidget& window) {
    return window.findChild<QScrollArea*>(QLatin1String(ScrollAreaName),
                                          Qt::FindDirectChildrenOnly);
}

// A wheel turned over a control that scrolls itself (a list, a text box, a drop-down
// list) is that control's, even when it has nowhere further to go.
class WheelKeeper : public QObject {
public:
    explicit WheelKeeper(QScrollArea& area) : QObject(&area), area_(area) {
        area.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        QWidget* page = area_.widget();
        const QPoint global = static_cast<QWheelEvent*>(event)->globalPosition().toPoint();
        for (QWidget* w = page->childAt(page->mapFromGlobal(global)); w && w != page;
             w = w->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractSpinBox*>(w))
                return true;
        return false;
    }

private:
    QScrollArea& area_;
};

// The window's controls move into a page of its design size, inside a scroll area
// that fills the window: their places, stacking and Tab order stay as they were.
QScrollArea* wrapContent(QWidget& window, QSize design) {
    const QObjectList children = window.children();
    QWidget* focus = window.focusWidget();
    auto* area = new QScrollArea(&window);
    area->setObjectName(QLatin1String(ScrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    auto* page = new QWidget;
    page->setFixedSize(design);
    page->setPalette(window.palette());
    page->setBackgroundRole(window.backgroundRole());
    page->setAutoFillBackground(true);
    area->setWidget(page);
    new WheelKeeper(*area);
    if (QLayout* layout = window.layout()) page->setLayout(layout);
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        const bool hidden = widget->isHidden();
        widget->setParent(page);
        if (!hidden) widget->show();
    }
    area->lower();
    area->show();
    // A widget that changes parent loses the focus it was to have.
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return area;
}

// Fits the window again once the window manager has framed it.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget& window, const QRect& zone)
        : QObject(&window), window_(window), zone_(zone), frame_(frameOf(window)) {
        window.installEventFilter(this);
    }
    void setZone(const QRect& zone) {
        zone_ = zone;
        frame_ = frameOf(window_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
            // No frame yet: the window manager has not framed the window.
            const QMargins frame = frameOf(window_);
            if (!frame.isNull() && frame != frame_) {
                frame_ = frame;
                fitInto(window_, zone_);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QRect zone_;
    QMargins frame_;
};

} // namespace

QMargins frameOf(const QWidget& window) {
    if (window.isVisible()) return marginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && !marginsOf(*other).isNull())
            return marginsOf(*other);
    return UsualFrame;
}

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize designSize(const QWidget& window) {
    const QVariant kept = window.property(DesignSizeProperty);
    if (kept.isValid()) return kept.toSize();
    return window.minimumSize() == window.maximumSize() ? window.minimumSize() : window.size();
}

void setDesignSize(QWidget& window, QSize design) {
    if (window.property(DesignSizeProperty).isValid())
        window.setProperty(DesignSizeProperty, design);
    if (QScrollArea* area = scrollAreaOf(window))
        area->widget()->setFixedSize(design);
    else
        window.setFixedSize(design);
}

int widthWithoutScrollingAcross(const QWidget& window, const QRect& zone, int height) {
    const QMargins frame = frameOf(window);
    const bool down = height > zone.height() - frame.top() - frame.bottom();
    const int bar = down ? window.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return zone.width() - frame.left() - frame.right() - bar;
}

void bringIntoView(QWidget& widget) {
    constexpr int Margin = 60;
    if (QScrollArea* area = scrollAreaOf(*widget.window()))
        area->ensureWidgetVisible(&widget, Margin, Margin);
}

QSize framedSize(const QWidget& window) {
    return window.size().grownBy(frameOf(window));
}

void fitInto(QWidget& window, const QRect& zone) {
    const QSize design = designSize(window);
    window.setProperty(DesignSizeProperty, design);
    FrameWatcher* watcher = nullptr;
    for (QObject* child : window.children())
        if (!watcher) watcher = dynamic_cast<FrameWatcher*>(child);
    if (watcher)
        watcher->setZone(zone);
    else
        new FrameWatcher(window, zone);

    const QSize room = zone.size().shrunkBy(frameOf(window));
    QScrollArea* area = scrollAreaOf(window);
    if (design.width() <= room.width() && design.height() <= room.height()) {
        if (!area) return;
        window.setFixedSize(design);
        area->setGeometry(QRect(QPoint(), design));
        return;
    }
    if (!area) area = wrapContent(window, design);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool across = design.width() > room.width();
    bool down = design.height() > room.height();
    // A scroll bar takes its room from the other direction.
    across = across || (down && design.width() + bar > room.width());
    down = down || (across && design.height() + bar > room.height());
    const QSize size(qMin(room.width(), design.width() + (down ? bar : 0)),
                     qMin(room.height(), design.height() + (across ? bar : 0)));
    window.setFixedSize(size);
    area->setGeometry(QRect(QPoint(), size));
}

} // namespace olbrask::platform
