#include "setupctrls/FormDescription.h"
#include "setupctrls/BoardHighlight_p.h"
#include "setupctrls/BoardImage_p.h"

#include "platform/Component.h"
#include "platform/Menus.h"
#include "setupctrls/RadioPanel.h"

#include <QDebug>
#include <QMetaType>
#include <QWidget>

namespace {

// A form description writes colours as QColor; the components keep TColor.
// Registered as the library loads, so that QUiLoader's and any other
// setProperty() with a QColor reaches the TColor properties: the converter is
// the process's, for every QVariant conversion once this library is loaded,
// a form designer's property sheet among them. Both types are
// Qt's own, which the template form refuses; the function form takes them.
[[maybe_unused]] const bool kColorConverter = QMetaType::registerConverterFunction(
    [](const void *from, void *to) {
        *static_cast<TColor *>(to) = FromQColor(*static_cast<const QColor *>(from));
        return true;
    },
    QMetaType::fromType<QColor>(), QMetaType::fromType<TColor>());

// Nearest first: the component's own children, then each ancestor's, up to
// its form's root. A form designer's form lies inside the designer's own
// window beside its other forms, whose components must not be linked.
QObject *FindNamed(const QWidget *from, const QByteArray &name, const char *className)
{
    const QString wanted = QString::fromUtf8(name);
    for (const QWidget *w = from; w; w = w->parentWidget()) {
        QObject *found = FindComponent(w, wanted);
        if (found && IsExactly(found, className))
            return found;
        if (w->isWindow() || IsFormRoot(w))
            break;
    }
    return nullptr;
}

QObject *FindInForm(const QWidget *form, const QByteArray &name, const char *className)
{
    QObject *found = FindComponent(form, QString::fromUtf8(name));
    return found && IsExactly(found, className) ? found : nullptr;
}

QByteArray NameOf(const QObject *object)
{
    return object ? object->objectName().toUtf8() : QByteArray();
}

QString Missing(const QObject *component, const char *property, const QByteArray &name,
                const char *className)
{
    return QStringLiteral("%1 %2: %3 names \"%4\", but the form has no %5 of that name")
        .arg(QLatin1String(component->metaObject()->className()), component->objectName(),
             QLatin1String(property), QString::fromUtf8(name), QLatin1String(className));
}

// Links as while loading, restoring the state the component had.
template <typename Link> void AsLoading(QObject *component, Link link)
{
    const bool wasLoading = IsLoading(component);
    SetLoading(component, true);
    link();
    SetLoading(component, wasLoading);
}

// A name not found yet replaces the component linked before: a linked one
// would be read back in its place, and the name set lost.
template <typename Unlink>
void KeepPending(const QByteArray &name, QByteArray &pending, Unlink unlink)
{
    unlink();
    pending = name;
}

} // namespace

QByteArray TBoardHighlight::radioPanelName() const
{
    return d->FRadioPanel ? NameOf(d->FRadioPanel) : d->FPendingPanel;
}

void TBoardHighlight::setRadioPanelName(const QByteArray &name)
{
    if (name.isEmpty())
        SetRadioPanel(nullptr);
    else if (QObject *panel = FindNamed(this, name, "TRadioPanel"))
        SetRadioPanel(static_cast<TRadioPanel *>(panel));
    else
        KeepPending(name, d->FPendingPanel, [this] { SetRadioPanel(nullptr); });
}

QByteArray TBoardImage::menuName() const
{
    return d->FMenu ? NameOf(d->FMenu) : d->FPendingMenu;
}

void TBoardImage::setMenuName(const QByteArray &name)
{
    if (name.isEmpty())
        SetMenu(nullptr);
    else if (QObject *menu = FindNamed(this, name, "TMainMenu"))
        SetMenu(static_cast<TMainMenu *>(menu));
    else
        KeepPending(name, d->FPendingMenu, [this] { SetMenu(nullptr); });
}

QByteArray TBoardImage::firstName() const
{
    return d->FFirst ? NameOf(d->FFirst) : d->FPendingFirst;
}

void TBoardImage::setFirstName(const QByteArray &name)
{
    if (name.isEmpty())
        SetFirst(nullptr);
    else if (QObject *first = FindNamed(this, name, "TBoardHighlight"))
        SetFirst(static_cast<TBoardHighlight *>(first));
    else
        KeepPending(name, d->FPendingFirst, [this] { SetFirst(nullptr); });
}

QString TBoardImage::pictureFile() const
{
    return d->FPictureFile;
}

void TBoardImage::setPictureFile(const QString &file)
{
    // The same name is read again while it has given no picture: a resource
    // may be registered only after the name was set.
    if (file == d->FPictureFile && (file.isEmpty() || d->FDecode || d->FPicture.HasGraphic()))
        return;
    if (file.isEmpty()) {
        d->FDecode.reset();
        d->FPicture.Clear();
    } else {
        d->FDecode = std::make_unique<TPictureDecode>(file);
    }
    d->FPictureFile = file;
    update();
}

QStringList ResolveFormReferences(QWidget *form)
{
    QStringList missing;
    if (!form)
        return missing;
    for (TBoardHighlight *circle : form->findChildren<TBoardHighlight *>()) {
        const QByteArray name = circle->radioPanelName();
        if (circle->RadioPanel() || name.isEmpty())
            continue;
        if (QObject *panel = FindInForm(form, name, "TRadioPanel"))
            AsLoading(circle, [&] { circle->SetRadioPanel(static_cast<TRadioPanel *>(panel)); });
        else
            missing << Missing(circle, "RadioPanelName", name, "TRadioPanel");
    }
    for (TBoardImage *board : form->findChildren<TBoardImage *>()) {
        // A picture that cannot be read would leave the card blank, unsaid.
        if (!board->Picture().HasGraphic() && !board->pictureFile().isEmpty())
            missing << QStringLiteral("TBoardImage %1: PictureFile names \"%2\", which is not a "
                                      "picture that can be read")
                           .arg(board->objectName(), board->pictureFile());
        if (const QByteArray name = board->menuName(); !board->Menu() && !name.isEmpty()) {
            if (QObject *menu = FindInForm(form, name, "TMainMenu"))
                board->SetMenu(static_cast<TMainMenu *>(menu));
            else
                missing << Missing(board, "MenuName", name, "TMainMenu");
        }
        if (const QByteArray name = board->firstName(); !board->First() && !name.isEmpty()) {
            if (QObject *first = FindInForm(form, name, "TBoardHighlight"))
                board->SetFirst(static_cast<TBoardHighlight *>(first));
            else
                missing << Missing(board, "FirstName", name, "TBoardHighlight");
        }
    }
    for (const QString &line : missing)
        qWarning().noquote() << line;
    return missing;
}
