#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/ImportacaoOc.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// The order lines of the branch offered for a partial import (GridOcItens): the clerk marks lines, states
// the quantity delivered of each within the tolerance around its open balance, and OK takes every marked
// line into the items page as if typed.
namespace compras {

inline const QString kMsgProdutoJaNaNota = QStringLiteral("Produto já cadastrado nessa Nota Fiscal.");
inline const QString kMsgOcQuantidadeBloqueada =
    QStringLiteral("Não é possível alterar a quantidade na importação de OC.\rSerá importado a quantidade "
                   "restante integral.");
inline const QString kMsgOcOperacaoCancelada = QStringLiteral("Operação será cancelada.");
inline const QString kMsgOcItensNaoSelecionados =
    QStringLiteral("Não foram selecionados todos os itens da Oc. Deseja continuar?");
inline const QString kTituloQuantidadeEntregue = QStringLiteral("Quantidade Entregue");
inline const QString kRotuloQuantidadeEntregue = QStringLiteral("Informe a qtde que foi entregue:");
inline const QString kMarcaEntregue = QStringLiteral("-------");
inline const QString kMarcaEscolhida = QStringLiteral("*");

struct LinhaSelecaoOc
{
    QString marca; // "", "*" chosen, "-------" fully delivered
    LinhaOc oc;
    QString textoGrade;
    QString quantidade = QStringLiteral("0"); // QtdesOC: "0" not chosen, else the quantity as typed
};

class SelecaoItensOc
{
public:
    // BtPesqOcItensClick: the detailed lines of the order for the branch in product order; with grade
    // control (PARAFAT.CONTROLEGRADE other than "N") the grade column and the "-------" mark only for a line
    // delivered exactly, without it for one delivered at least.
    static SelecaoItensOc FMonta(db::Conexao &conexao, const EntradaProdutos &e);
    SelecaoItensOc(bool comGrade, int decimaisQtde, int decimaisValor);

    bool comGrade() const { return m_comGrade; }
    QString titulo() const { return QStringLiteral("Itens - Ordem de Compra Nº ") + m_numeroOc; }
    QStringList titulos() const;
    std::vector<int> larguras() const;
    // The grid's text of a line (numbers "###,##0.00" by the quantity and value decimals).
    QString celula(int linha, int coluna) const;
    // The columns written right-aligned.
    bool numerica(int coluna) const { return coluna >= (m_comGrade ? 4 : 3); }
    std::vector<LinhaSelecaoOc> &linhas() { return m_linhas; }
    const std::vector<LinhaSelecaoOc> &linhas() const { return m_linhas; }

    // GridOcItensDblClick on a line: a "*" unmarked (nothing else), "-------" left alone; an unmarked line
    // whose product (and grade) the entry holds refused; a lot product or a line without balance refused
    // and left unmarked; with quantity changes blocked the whole balance taken after the information;
    // otherwise `pedeQuantidade` (the box proposes the balance).
    struct Marcacao
    {
        std::vector<shell::Aviso> avisos;
        bool pedeQuantidade = false;
        QString proposta;
    };
    Marcacao FAlternaMarca(db::Conexao &conexao, int linha);
    // The quantity typed in the box: accepted (kept as the line's) or refused (the message shown and the
    // box asked again). The typed number follows shell::FLeNumeroDigitado.
    shell::Recusa FInformaQuantidade(db::Conexao &conexao, int linha, const QString &texto);
    // The box cancelled: the line unmarked; with grades, "Operação será cancelada.".
    std::vector<shell::Aviso> PCancelaQuantidade(int linha);
    // BtImpTodosClick: every unmarked open line with its whole balance; lines without balance, lines of a
    // product the entry already holds and lot products (their message once per product) are left out, as a
    // single mark would leave them.
    std::vector<shell::Aviso> PImportaTodos(db::Conexao &conexao);
    // The open lines left unmarked (those OK asks about under PARAFAT.SOLICITASENHAIMPORTAITEMOC).
    int FLinhasAbertasNaoMarcadas() const;
    // The entry's products (and grades) already stored.
    void defineItensDaEntrada(std::set<std::pair<QString, QString>> itens)
    {
        m_itensEntrada = std::move(itens);
    }
    // PARAFAT.BLOQUEIAALTERACAOQTITEMNF and PERCTOLQTDEOC.
    void defineRegras(bool bloqueiaQuantidade, const Decimal &tolerancia)
    {
        m_bloqueiaQuantidade = bloqueiaQuantidade;
        m_tolerancia = tolerancia;
    }

private:
    bool naEntrada(const LinhaOc &l) const;
    QString numero(const Decimal &v, int casas) const;

    bool m_comGrade = false, m_bloqueiaQuantidade = false;
    int m_decimaisQtde = 3, m_decimaisValor = 2;
    Decimal m_tolerancia;
    QString m_numeroOc;
    std::vector<LinhaSelecaoOc> m_linhas;
    std::set<std::pair<QString, QString>> m_itensEntrada;
};

// A chosen line into the items page's fields, as the Part's OK writes it: product, price and discount
// converted into the local currency, rates, tax type "2", ICMS base 100, the delivered quantity and its
// grade line, the header's first CFOP where the item has none.
void PPreencheItemDaOc(db::Conexao &conexao, EntradaProdutos &e, const LinhaSelecaoOc &l);

// The entry's stored products and grades (NFENTRI of the entry on screen).
std::set<std::pair<QString, QString>> FItensDaEntrada(db::Conexao &conexao, const EntradaProdutos &e);

} // namespace compras
