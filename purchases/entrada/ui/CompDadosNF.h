#pragma once

#include "purchases/entrada/ComplementoNF.h"

#include <QDialog>

#include <map>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace shell {
class EditorValor;
}

namespace compras {

class EntradaProdutos;

// "Complementa dados NFS": the complement of a utility invoice, one page per document model (only the
// invoice's own shown), each code beside the list of its table's descriptions, each page with its rate.
// Enter moves on (and checks a code or rate left with it), Esc or "&Cancelar" cancel, "&Ok" checks the
// page. Used once: FExecuta, then FDados.
class TFCompDadosNF : public QDialog
{
    Q_OBJECT
public:
    TFCompDadosNF(db::Conexao &conexao, QWidget *parent = nullptr);

    // True when the page was confirmed with "&Ok", or at once for a model without a page; false when
    // cancelled (nothing to keep). For the invoice stored with the same model, its complement is shown.
    bool FExecuta(const QString &modelo, const TChaveNotaEntrada &chave, bool produtos);
    const TCompDadosNF &FDados() const { return m_dados; }

    QTabWidget *PaginaModelos = nullptr;
    QLineEdit *EdtClasseDecons = nullptr, *EdtCodTipoLigacao = nullptr, *EdtCodGrupoTensao = nullptr,
              *EdtTipoAssinante = nullptr, *EdtTipoAssinante1 = nullptr, *EdtConsumoGas = nullptr,
              *EdtConsumoAgua = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;
    // The look-up list beside a code field, and the rate field of a page.
    QComboBox *lista(QLineEdit *codigo) const;
    shell::EditorValor *aliquota(PaginaComplemento p) const;

    void BtOkClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct CampoCodigo
    {
        TabelaSped tabela;
        QComboBox *lista;
        void (TCompDadosNF::*guarda)(const QString &);
    };
    QWidget *paginaCodigos(const QString &titulo, PaginaComplemento p,
                           std::initializer_list<std::tuple<QString, QLineEdit **, const char *, TabelaSped,
                                                            void (TCompDadosNF::*)(const QString &)>>
                               codigos);
    // FValidaCodigo: the code left with Enter padded and looked up; refused, cleared and focused.
    bool FValidaCodigo(QLineEdit *campo);
    void mostraCodigo(QLineEdit *campo, const QString &codigo);
    void PCarregaComplemento();

    db::Conexao &m_cx;
    TCompDadosNF m_dados;
    QString m_modelo;
    PaginaComplemento m_pagina = PaginaComplemento::Nenhuma;
    Decimal m_aliquota; // the rate field changed last
    std::map<QLineEdit *, CampoCodigo> m_codigos;
    std::map<PaginaComplemento, shell::EditorValor *> m_aliquotas;
    std::map<PaginaComplemento, QWidget *> m_paginas;
    std::map<PaginaComplemento, QLineEdit *> m_primeiroCodigo;
};

// The entry's "&Ok" in Inclusão and Alteração, before the save: the complement of the invoice's model
// typed in the dialog and kept in the model; false when cancelled (the save stops).
bool FComplementaDadosNF(QWidget *dono, db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
