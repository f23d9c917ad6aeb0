#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QTableWidget;

namespace db {
class Conexao;
}

namespace clientes {

// "Seleção de Status": several client statuses ticked at once; the choice as "'001','004'".
class TFSeleStatus : public QDialog
{
    Q_OBJECT
public:
    TFSeleStatus(db::Conexao &conexao, const QString &marcados, QWidget *parent = nullptr);
    QListWidget *ListStatus = nullptr;
    bool vazio() const { return m_vazio; }
    QString resultado() const;

    // Shows the picker; Cancela keeps the current choice.
    static QString PSelecionaStatus(db::Conexao &conexao, const QString &marcados, QWidget *parent = nullptr);

private:
    bool m_vazio = false;
};

// "Seleção de Grupos de Produto": groups toggled with Space or a double click; "001/005/012".
class TFDlgListaGruProd : public QDialog
{
    Q_OBJECT
public:
    TFDlgListaGruProd(db::Conexao &conexao, const QString &atual, QWidget *parent = nullptr);
    QTableWidget *GridGrupos = nullptr;
    void alterna(int linha);
    QString resultado() const;

    // Cancela returns what it was given.
    static QString PSelecionaGruposProduto(db::Conexao &conexao, const QString &atual,
                                           QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void pinta(int linha);
    QStringList m_marcados;
};

} // namespace clientes
