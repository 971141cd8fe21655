#pragma once
// A translator that answers from a table whatever the context, installed for
// the lifetime of the object: translated words reach the components without a
// compiled catalogue. Missing sources stay as they are.

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(QHash<QString, QString> table) : FTable(std::move(table))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return FTable.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> FTable;
};
