/*
 * Describes the card setup controls to Qt Designer from one table. Components() yields an entry
 * per control, and a ComponentInterface keeps one entry and answers with its name, texts, icon and
 * form XML. Widgets and icons come from the entry's function objects, so the interface class never
 * names a concrete control. initialize() stores the editor core, and createWidget() enters the
 * design state only when that core is set; a loader that never calls initialize() gets plain
 * widgets.
 */
#include "designer/ComponentInterface.h"
#include "designer/DesignState.h"

#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QPainter>

namespace SetupCtrlsDesigner {

namespace {

constexpr int kIconSize = 32;

QImage Blank(QColor color = Qt::white)
{
    QImage image(kIconSize, kIconSize, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The ring as a circle draws it, so the entry looks like what it drops.
QIcon RingIcon(QImage background, TColor color)
{
    TBoardHighlight::DrawRing(background, kIconSize - 1, kIconSize - 1, color, 1.0f, true);
    return QIcon(QPixmap::fromImage(background));
}

// A drawn control's own picture, fitted into the icon.
template <typename Control> QIcon ControlIcon()
{
    // The control is built without a parent and never shown; grab() renders it all the same.
    // Creating a QWidget needs a running QApplication, so this must not be called during static
    // initialisation.
    Control control;
    const QPixmap drawn = control.grab();
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // The longer side fills the icon and the shorter one is centred: a 64 by 32 picture becomes 32
    // by 16 and is drawn at (0, 8), with transparent bands above and below.
    const QPixmap fitted = drawn.scaled(icon.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((kIconSize - fitted.width()) / 2, (kIconSize - fitted.height()) / 2, fitted);
    return QIcon(icon);
}

QIcon PanelIcon()
{
    QImage image = Blank(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    // The outline of drawRect reaches x + width and y + height: 27 by 23 from (2, 4) ends at
    // column 29 and row 27, which leaves 2 pixels free at the sides and 4 above and below.
    painter.drawRect(2, 4, kIconSize - 5, kIconSize - 9);
    painter.fillRect(6, 9, 20, 6, Qt::white);
    painter.fillRect(6, 19, 12, 5, Qt::black);
    return QIcon(QPixmap::fromImage(image));
}

template <typename T> QWidget *Make(QWidget *parent)
{
    return new T(parent);
}

} // namespace

// Builds a new list at each call, so a caller may move the entries out. The text pointers refer to
// string literals and stay valid in copies. className goes into the form XML and into the exact
// class checks of the property sheets, so it must match the C++ class name.
QList<ComponentEntry> Components()
{
    return {
        {"TBoardImage", "setupctrls/BoardImage.h", "Board image: the card's picture",
         "Shows the card's picture and carries its highlight circles; drop the circles "
         "onto it. PictureFile names the picture (a resource such as :/card.png, or a "
         "file).",
         "BoardImage1", QSize(105, 105), true, Make<TBoardImage>,
         [] { return RingIcon(Blank(QColor(0x1F, 0x6B, 0x3A)), clYellow); }},
        {"TBoardHighlight", "setupctrls/BoardHighlight.h",
         "Highlight circle over one option on the card",
         "Opens its option's popup and lists the option in the main menu. Circles with "
         "the same Title and HighlightType act as one; RadioPanelName names the panel "
         "the popup shows (right-click: Choose Radio Panel).",
         "BoardHighlight1", QSize(65, 65), false, Make<TBoardHighlight>,
         [] { return RingIcon(Blank(), clYellow); }},
        {"TRadioPanel", "setupctrls/RadioPanel.h", "Option panel of a highlight circle",
         "Holds the option's lists, labels, jumpers or switch; hidden on the window and "
         "shown in its circle's popup. Drop the option's controls onto it.",
         "RadioPanel1", QSize(194, 100), true, Make<TRadioPanel>, PanelIcon},
        {"TTwoJumper", "setupctrls/Jumpers.h", "Two-pin jumper",
         "A drawn two-pin header whose cap is fitted (Closed) or not.", "TwoJumper1", QSize(34, 18),
         false, Make<TTwoJumper>, ControlIcon<TTwoJumper>},
        {"TThreeJumper", "setupctrls/Jumpers.h", "Three-pin jumper",
         "A drawn three-pin header whose cap joins the left or the right pair "
         "(JumperState).",
         "ThreeJumper1", QSize(43, 18), false, Make<TThreeJumper>, ControlIcon<TThreeJumper>},
        {"TBaseAddress", "setupctrls/BaseAddress.h", "Base-address DIP switch",
         "A drawn DIP switch that shows an I/O base address (BaseAddressStr) as lever "
         "positions.",
         "BaseAddress1", QSize(102, 61), false, Make<TBaseAddress>, ControlIcon<TBaseAddress>},
    };
}

ComponentInterface::ComponentInterface(ComponentEntry entry, QObject *parent)
    : QObject(parent), FEntry(std::move(entry))
{
}

QString ComponentInterface::name() const
{
    return QLatin1String(FEntry.className);
}

QString ComponentInterface::group() const
{
    return QStringLiteral("Card Setup Controls");
}

QString ComponentInterface::toolTip() const
{
    return QLatin1String(FEntry.toolTip);
}

QString ComponentInterface::whatsThis() const
{
    // Read as Latin-1, so a character beyond ASCII in a UTF-8 source would show up garbled; keep
    // the table's texts plain ASCII.
    return QLatin1String(FEntry.whatsThis);
}

QString ComponentInterface::includeFile() const
{
    return QLatin1String(FEntry.header);
}

QIcon ComponentInterface::icon() const
{
    // Drawn at the first request and then kept, as ControlIcon builds a whole control for it.
    if (FIcon.isNull())
        FIcon = FEntry.icon();
    return FIcon;
}

bool ComponentInterface::isContainer() const
{
    return FEntry.container;
}

// Names and paths are not for translators; a translatable picture name would
// also be set again at every change of language.
QString ComponentInterface::domXml() const
{
    // The two names are filled in by one arg() call, then each number takes the lowest marker
    // left, so width must come before height. TTwoJumper gives the name TwoJumper1, width 34 and
    // height 18.
    return QStringLiteral(R"(<ui language="c++" displayname="%1">
 <widget class="%1" name="%2">
  <property name="geometry"><rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect></property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>%1</class>
   <propertyspecifications>
    <stringpropertyspecification name="PictureFile" notr="true" type="singleline"/>
    <stringpropertyspecification name="BaseAddressStr" notr="true" type="singleline"/>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(QLatin1String(FEntry.className), QLatin1String(FEntry.firstName))
        .arg(FEntry.size.width())
        .arg(FEntry.size.height());
}

bool ComponentInterface::isInitialized() const
{
    return FCore != nullptr;
}

void ComponentInterface::initialize(QDesignerFormEditorInterface *core)
{
    // A repeated call changes nothing: the first core stays the one createWidget() uses.
    if (FCore)
        return;
    FCore = core;
    InstallExtensions(core);
}

QWidget *ComponentInterface::createWidget(QWidget *parent)
{
    QWidget *widget = FEntry.create(parent);
    // Having a core is not enough: EnterDesignState also looks for a form window above the parent
    // and leaves the widget as made if there is none.
    if (FCore)
        EnterDesignState(FCore, widget, parent);
    return widget;
}

} // namespace SetupCtrlsDesigner
