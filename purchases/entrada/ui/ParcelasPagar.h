#pragma once

#include "purchases/entrada/ParcelasFrete.h"
#include "purchases/entrada/ParcelasPagar.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Respostas.h"
#include "shell/ui/LigacaoFoco.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace compras {

class TFEntProd;

// The rows of an instalments dialog on screen: each date, value (and document) edit, and the checks
// run as a date or a document is left (by any key or the mouse, but towards "&Sair" or "&Limpar").
class DialogoParcelas : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *TotalParcelas = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    std::vector<QLineEdit *> vencimentos, valores, documentos;

protected:
    DialogoParcelas(QWidget *parent, int linhas, const QString &titulo);
    // The grid of rows with its column titles; `largura` the document's, 0 for none.
    void montaLinhas(const QString &cabecalho, const QStringList &titulos, const QString &rotuloTotal,
                     const std::vector<std::pair<QString, QString>> &nomes, int largura);
    // The model's rows and enabled flags on screen / what was typed into the model.
    virtual void aplica() = 0;
    virtual void le() = 0;
    // A date or document left: the check of row i; true when accepted.
    virtual bool saiuVencimento(int i) = 0;
    virtual bool saiuDocumento(int i) { return true; }
    virtual void somaMudou() = 0;
    void mostraLinhas(std::span<const shell::LinhaParcela> linhas, std::span<const bool> habilitadas);
    void leLinhas(std::span<shell::LinhaParcela> linhas) const;

    shell::TecladoDialogo *m_teclado = nullptr;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    void focoMudou(QWidget *antes, QWidget *agora);
    bool m_conferindo = false;
};

// "Contas a Pagar da NF" of the purchase entry (`TFParcelasPagar`) and of the NF-e import
// (`TFParcelasPagarNFe`): twelve rows of due date, value and the supplier's document. "&Ok" checks them
// and hands them back compacted; a refused Ok leaves the caller's instalments as they were. Esc closes
// (clearing first when the first value is 0), "&Limpar" clears the rows, "&Sair" closes.
class TFParcelasPagar : public DialogoParcelas
{
    Q_OBJECT
public:
    // The entry's instalments `parcelas`, which an accepted Ok rewrites.
    TFParcelasPagar(QWidget *parent, db::Conexao &conexao,
                    std::array<ParcelaEntrada, kParcelasPagar> &parcelas,
                    VarianteParcelasPagar variante = VarianteParcelasPagar::Entrada);

    ModeloParcelasPagar &modelo() { return m_modelo; }
    // The supplier whose payables the documents are checked against (the entry's variant).
    void defineFornecedor(const QString &codFornec) { m_codFornec = codFornec; }
    // The entry whose items-changed mark "&Limpar" and a Yes to typing a missing due date clear.
    void defineEntrada(EntradaProdutos *entrada) { m_entrada = entrada; }
    // The rows from the caller's instalments.
    void carrega();

    bool BtOkClick();
    void BtLimparClick();

protected:
    void aplica() override;
    void le() override;
    bool saiuVencimento(int i) override;
    bool saiuDocumento(int i) override;
    void somaMudou() override;

private:
    db::Conexao &m_cx;
    std::array<ParcelaEntrada, kParcelasPagar> &m_parcelas;
    ModeloParcelasPagar m_modelo;
    shell::Respostas m_respostas;
    QString m_codFornec;
    EntradaProdutos *m_entrada = nullptr;
};

// The NF-e import's dialog: documents of 20, the reference date the import gives, no look-up of the
// supplier's documents.
class TFParcelasPagarNFe : public TFParcelasPagar
{
    Q_OBJECT
public:
    TFParcelasPagarNFe(QWidget *parent, db::Conexao &conexao,
                       std::array<ParcelaEntrada, kParcelasPagar> &parcelas, const QDate &dataReferencia);
};

// "Parcelas frete": the four instalments of a FOB freight bill. "&Ok" checks them and keeps them;
// "&Sair" and "&Limpar" clear the dialog's own rows.
class TFParcFrete : public DialogoParcelas
{
    Q_OBJECT
public:
    TFParcFrete(QWidget *parent, std::array<ParcelaEntrada, kParcelasFrete> &parcelas);

    ModeloParcelasFrete &modelo() { return m_modelo; }
    void carrega();
    bool BtOkClick();
    void BtLimparClick();

protected:
    void aplica() override;
    void le() override;
    bool saiuVencimento(int i) override;
    void somaMudou() override;

private:
    std::array<ParcelaEntrada, kParcelasFrete> &m_parcelas;
    ModeloParcelasFrete m_modelo;
};

// The header's "Parcelas" (F12): refused with its message while a term is keyed or the invoice lacks its
// total or dates; else the dialog over the entry's instalments. The focus then as the entry wants it.
void PAbreParcelasPagar(TFEntProd &form);
// The freight bill's instalments button (F11): the dialog over the entry's freight instalments; confirmed,
// the bill's due date closes or opens as they say.
void PAbreParcelasFrete(TFEntProd &form);

} // namespace compras
