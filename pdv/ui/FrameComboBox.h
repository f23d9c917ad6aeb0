#pragma once

#include "shell/db/Conexao.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace pdv {

// A code edit paired with the list of one table's rows: typing moves the list, choosing in it
// writes the code. The table, its key and list columns are the owner's own names.
class TFreComboBox : public QWidget
{
    Q_OBJECT
public:
    // `feminino`: the entity's name takes "A " ("A Tabela"), else "O ".
    TFreComboBox(const QString &rotulo, const QString &tabela, const QString &campoChave,
                 const QString &campoLista, int tamanhoCodigo, bool feminino, QWidget *parent = nullptr);

    // `sqlExtra` is the owner's own where clause, never typed text. Without a confirm button an
    // invisible one of the frame's stands in.
    void PConfigura(db::Conexao &conexao, QAbstractButton *botaoConfirma, bool obrigatorio, bool abreLista,
                    bool preencheZeros, const QString &sqlExtra = {});
    // Whether the code may stand: padded, looked up, refused with its message.
    bool FValidaCodigo();
    QString codigo() const;
    void defineCodigo(const QString &codigo);
    // The list's row of the code shown; none for none.
    const db::Linha *linhaAtual() const;

    QLabel *lbCodigo = nullptr;
    QLineEdit *edCodigo = nullptr;
    QComboBox *cbMostraCodigo = nullptr;

private:
    int indiceDe(const QString &codigo) const;

    QString m_tabela, m_campoChave, m_campoLista, m_entidade, m_artigo;
    QAbstractButton *m_botao = nullptr;
    bool m_obrigatorio = false, m_preencheZeros = false, m_aberta = false;
    std::vector<db::Linha> m_linhas;
};

} // namespace pdv
