#pragma once
// The board picture: a panel that draws the card photograph, keeps itself
// centred in its window and carries the highlight circles as children.

#include "platform/Controls.h"
#include "platform/Picture.h"
#include "setupctrls/setupctrls_export.h"

#include <QPointer>
#include <memory>

class TBoardImagePrivate;

class TMainMenu;
class TBoardHighlight;
/// \class TBoardImage
/// \brief The card picture: draws the card's drawing, keeps itself centred in its
/// window and carries the highlight circles as its children.
///
/// Place it on the main form's client area at its design position. At its first
/// paint it notes that position (DesignLeft(), DesignTop()) and from then on
/// centres itself in its window whenever it paints or the window resizes, while
/// CenterOnForm() is set. A circle's popup opens at its panel's place on the
/// form moved by as much as the board image has moved from its design position,
/// so panels laid out beside their circles open their popups there.
///
/// ### Properties
/// - Picture(): the drawing. A denser `@2x` copy (TPicture::SetDenseGraphic()) is
///   painted on screens with a device pixel ratio of 1.5 or more.
/// - AutoSize(): take the picture's size (on by default).
/// - Stretch(), Center(), Scale(), Transparent(): how the picture fills the control.
/// - CenterOnForm(): keep the image centred in its window (on by default).
/// - Menu(): the main menu in which the circles list their titles; none means no
///   menu entries.
/// - First(): the circle at which the guided tour starts.
///
/// ### Messages
/// - `WM_STARTTOUR` (both parameters 0) opens and pins the popup of First(), as the
///   help window's Start button does. Send it with SendMessage().
///
/// ### The program supplies
/// - the picture and the place on the form;
/// - TBoardHighlight children (the circles must be direct children);
/// - the main menu through SetMenu() and the tour's first circle through SetFirst().
///
/// \see TBoardHighlight, \ref first_program

class SETUPCTRLS_EXPORT TBoardImage : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE SetMenu DESIGNABLE false)
    Q_PROPERTY(QByteArray MenuName READ menuName WRITE setMenuName)
    Q_PROPERTY(TBoardHighlight *First READ First WRITE SetFirst DESIGNABLE false)
    Q_PROPERTY(QByteArray FirstName READ firstName WRITE setFirstName)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE setCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE setScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(TPicture Picture READ Picture WRITE SetPicture DESIGNABLE false)
    Q_PROPERTY(QString PictureFile READ pictureFile WRITE setPictureFile)
    Q_MOC_INCLUDE("platform/Menus.h")
    Q_MOC_INCLUDE("setupctrls/BoardHighlight.h")
public:
    explicit TBoardImage(QWidget *parent = nullptr);
    ~TBoardImage() override;

    /// The circle at which the guided tour starts.
    TBoardHighlight *First() const;
    void SetFirst(TBoardHighlight *first);
    /// The main menu into which this image's circles put their entries.
    TMainMenu *Menu() const;
    void SetMenu(TMainMenu *menu);
    bool CenterOnForm() const;
    void SetCenterOnForm(bool center);
    bool Scale() const;
    void SetScale(bool scale);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    bool Center() const;
    void SetCenter(bool center);
    bool Stretch() const;
    void SetStretch(bool stretch);
    bool Transparent() const;
    void SetTransparent(bool transparent);
    TPicture &Picture();
    const TPicture &Picture() const;
    /// Copies picture into the owned picture.
    void SetPicture(const TPicture &picture);

    // As a stored form holds them. A menu or circle named before the form has
    // it is linked by ResolveFormReferences() once the form is loaded.
    QByteArray menuName() const;
    void setMenuName(const QByteArray &name);
    QByteArray firstName() const;
    void setFirstName(const QByteArray &name);
    /// The picture's file or resource path (":/card.png"), loaded as
    /// TPicture::LoadFromFile() does, with its `@2x` copy. The file decodes on
    /// a worker while the form goes on being built and is taken at the
    /// picture's first use. An empty name clears the picture.
    QString pictureFile() const;
    void setPictureFile(const QString &file);

    /// Always allows the size change; takes the picture's size unless designing
    /// with an empty picture.
    bool CanAutoSize(int &NewWidth, int &NewHeight) const;

    /// Where the control stood at its first paint, before any centring.
    int DesignLeft() const;
    int DesignTop() const;
    double AspectRatio() const;
    bool Opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    QRect PictureRect() const;
    /// The picture (and the design-mode frame) on any painter.
    void PaintOn(QPainter &painter) override;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setCenterOnForm(bool v) { SetCenterOnForm(v); }
    void setScale(bool v) { SetScale(v); }
    void setAutoSize(bool v) { SetAutoSize(v); }
    void setCenter(bool v) { SetCenter(v); }
    void setStretch(bool v) { SetStretch(v); }
    void setTransparent(bool v) { SetTransparent(v); }

protected:
    void Dispatch(TMessage &message) override;
    void Paint() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void PictureChange();
    void WMStartTour(TMessage &message);
    void watchParent();

    friend class TBoardImagePrivate;
    std::unique_ptr<TBoardImagePrivate> d;
};
