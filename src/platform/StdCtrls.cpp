#include "platform/StdCtrls.h"
#include "platform/StdCtrls_p.h"

#include "platform/Application.h"

#include <QAccessible>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <limits>

namespace {

// Qt builds a completer for an edit handed to a list unless the edit has one;
// ours never completes, so every edit borrows this one until the list has it.
QCompleter *BorrowedCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

TButton::TButton(QWidget *parent) : QPushButton(parent), d(std::make_unique<TButtonPrivate>())
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this,
            [this] { CallFromSignal([this] { Fire(OnClick, this); }); });
}

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent), d(std::make_unique<TComboBoxPrivate>())
{
    // Giving the box its edit makes it editable without setEditable, which
    // would also build the drop-down's window now; that is built, for an
    // editable box, the first time the list drops down.
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(BorrowedCompleter());
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt completes typed text inline into an item; here the typed text stays as typed.
    setCompleter(nullptr);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this](int index) {
        d->FItemIndex = index;
        CallFromSignal([this] { Fire(OnChange, this); });
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        d->FItemIndex = -1;
        CallFromSignal([this] { Fire(OnChange, this); });
    });
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    d->FItemIndex = index >= 0 && index < count() ? index : -1;
    setCurrentIndex(d->FItemIndex);
    if (d->FItemIndex < 0)
        setEditText(QString());
}

void TComboBox::SetTypingKept(bool kept)
{
    if (d->FTypingKept == kept)
        return;
    d->FTypingKept = kept;
    // Assistive technology reads the field by this choice; an interface built
    // before it is built again.
    if (QAccessibleInterface *field = QAccessible::queryAccessibleInterface(lineEdit()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(field));
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList &items)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    SetItemIndex(-1);
}

void TComboBox::SetItem(int index, const QString &text)
{
    if (index < 0 || index >= count())
        //: %1 is the index asked for, outside the list.
        throw EListError(tr("List index out of bounds (%1)").arg(index).toStdString());
    const QSignalBlocker blocker(this);
    setItemText(index, text);
}

TEdit::TEdit(QWidget *parent) : QLineEdit(parent), d(std::make_unique<TEditPrivate>())
{
    // The platform's edit has no length limit unless one is set; Qt's default
    // would cut a long pasted text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this,
            [this] { CallFromSignal([this] { Fire(OnChange, this); }); });
}

void TEdit::SetColor(TColor color)
{
    d->FColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(color));
    setPalette(p);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (!OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char16_t key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = 13;
    else if (event->key() == Qt::Key_Backspace)
        key = 8;
    else if (event->key() == Qt::Key_Escape)
        key = 27;
    else if (event->text().size() == 1)
        key = event->text().at(0).unicode();
    else {
        // Keys that type nothing (arrows, Home, ...) are not characters.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t typed = key;
    OnKeyPress(this, key);
    if (key == 0) {
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == 8) {
        backspace();
    } else if (key >= 32) {
        insert(QString(QChar(key)));
    }
    event->accept();
}

TLabel::TLabel(QWidget *parent) : QLabel(parent), d(std::make_unique<TLabelPrivate>())
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    if (d->FAutoSize)
        FitText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    d->FAutoSize = autoSize;
    if (autoSize)
        FitText();
}

// Qt's label lays its text out three times for its size hints, of which
// adjusting the size uses one: for a caption on one line, with no mnemonic,
// margin, indent or frame, that one is measured here directly. (An empty
// caption still takes Qt's own size, which is not that of no text.)
void TLabel::FitText()
{
    const QString caption = text();
    if (caption.isEmpty() || wordWrap() || caption.contains(u'&') || margin() != 0 ||
        indent() >= 0 || frameWidth() != 0 ||
        (textFormat() != Qt::PlainText && Qt::mightBeRichText(caption)) ||
        !contentsMargins().isNull()) {
        adjustSize();
        return;
    }
    // As Qt's label measures: tabs expanded, without centring, against a
    // 2000-pixel box.
    const int flags =
        int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QRect bounds = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, caption);
    resize(bounds.size().expandedTo(minimumSize()));
}

// An auto-sized label keeps fitting its text when it takes on another font,
// as it does when its panel moves into another window.
void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && d->FAutoSize)
        FitText();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    d->FAlignment = alignment;
    setAlignment((alignment == taCenter         ? Qt::AlignHCenter
                  : alignment == taRightJustify ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                 Qt::AlignTop);
}

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::Lines() const
{
    const QString text = toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::Add(const QString &line)
{
    appendPlainText(line);
}

TButton::~TButton() = default;

bool TButton::Cancel() const
{
    return d->FCancel;
}

void TButton::SetCancel(bool cancel)
{
    d->FCancel = cancel;
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const
{
    return d->FItemIndex;
}

bool TComboBox::TypingKept() const
{
    return d->FTypingKept;
}

TEdit::~TEdit() = default;

TColor TEdit::Color() const
{
    return d->FColor;
}

TLabel::~TLabel() = default;

bool TLabel::AutoSize() const
{
    return d->FAutoSize;
}

TAlignment TLabel::Alignment() const
{
    return d->FAlignment;
}
