#pragma once
// The standard controls, wrapped only where the components need a behaviour Qt
// lacks: events raised by user actions alone (writes from code raise none, except
// TEdit's OnChange, which follows every change of the text as the platform's does).

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/platform_export.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

class TButtonPrivate;
class TComboBoxPrivate;
class TEditPrivate;
class TLabelPrivate;

using TKeyPressEvent = std::function<void(TObject *Sender, char16_t &Key)>;

class PLATFORM_EXPORT TButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);
    ~TButton() override;
    /// Escape in the button's form clicks the first cancel button.
    bool Cancel() const;
    void SetCancel(bool cancel);
    /// Runs the click as the user's would.
    void Click() { Fire(OnClick, this); }
    TNotifyEvent OnClick;

private:
    friend class TButtonPrivate;
    std::unique_ptr<TButtonPrivate> d;
};

/// \class TComboBox
/// \brief A drop-down list whose text field the user may also type into.
///
/// ItemIndex() is the selected item, or -1 once the user has typed. OnChange
/// fires for the user's choice or typing only, never for SetItemIndex() or
/// SetItems(). See \ref component_model.
class PLATFORM_EXPORT TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool TypingKept READ TypingKept WRITE SetTypingKept)
    // A stored description selects through it, so that the list's own index
    // follows; Qt's currentIndex would leave ItemIndex() at -1.
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TComboBox(QWidget *parent = nullptr);
    ~TComboBox() override;
    int ItemIndex() const;
    /// Selects an item (or none with -1) without raising OnChange.
    void SetItemIndex(int index);
    QStringList Items() const;
    void SetItems(const QStringList &items);
    /// Replaces one item's text, keeping its place; out of range raises
    /// "List index out of bounds (%d)".
    void SetItem(int index, const QString &text);
    QString Text() const { return currentText(); }
    // Whether typed text stays in the field. A list whose handler turns any
    // typing back into one of its items at once keeps its field, but is read
    // to assistive technology as a list to choose from, not as editable.
    bool TypingKept() const;
    void SetTypingKept(bool kept);
    TNotifyEvent OnChange;

private:
    friend class TComboBoxPrivate;
    std::unique_ptr<TComboBoxPrivate> d;
};

class PLATFORM_EXPORT TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);
    ~TEdit() override;
    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    TColor Color() const;
    void SetColor(TColor color);
    TNotifyEvent OnChange;
    /// Raised for each typed character before the edit takes it; Key 0 discards it.
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class TEditPrivate;
    std::unique_ptr<TEditPrivate> d;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

/// \class TLabel
/// \brief A line of text that takes the size of its text while AutoSize() is on.
///
/// Qt's `setBuddy(control)` names that control for a screen reader; that is how
/// a drawn jumper gets its name.
class PLATFORM_EXPORT TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TLabel(QWidget *parent = nullptr);
    ~TLabel() override;
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitText();

    friend class TLabelPrivate;
    std::unique_ptr<TLabelPrivate> d;
};

// A read-only multi-line text with a vertical scroll bar.
class PLATFORM_EXPORT TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    void Add(const QString &line);
    void Clear() { clear(); }
};

class PLATFORM_EXPORT EListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
