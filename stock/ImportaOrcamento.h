#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ColecoesVenda.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace db {
class Conexao;
}

// Taking over a quote in the counter order screen (origin 0) and the order/NF entry (origin 1):
// the quote search, the quote's checks, its stock and the item list handed back. Only reads.
namespace estoque {

// ---- Quote search ("Pesquisa de Orçamento") ----

struct FiltroPesqOrc
{
    QDate dataIni; // invalid: yesterday
    QDate dataFim; // invalid: today
    QString codCliente;
    QString codEmpresa; // empty: every branch
};

struct LinhaPesqOrc
{
    QString codEmpresa;
    QString codOrc;
    QDate dataOrcamento;
    Decimal totalOrcamento;
    QString nomeCliente;
    QString contato;
};

// The blank dates of a search filled as the dialog shows them: yesterday and today.
void PCompletaPeriodoPesqOrc(FiltroPesqOrc &filtro, const QDate &hoje = QDate::currentDate());
// The open quotes (no closing code) of the period, highest number first; exchange parts of other
// quotes left out.
std::vector<LinhaPesqOrc> FPesquisaOrcamentos(db::Conexao &conexao, const FiltroPesqOrc &filtro);
// What F9 says when the period has no quote.
QString FMensagemSemOrcamentos(const FiltroPesqOrc &filtro);
// The client code as typed, zero-padded to 8, and its name; empty name when not registered.
struct ClientePesqOrc
{
    QString codCliente;
    QString nome;
    bool encontrado = false;
    shell::Recusa recusa{}; // "Cliente não cadastrado!" when not found
};
ClientePesqOrc FClientePesqOrc(db::Conexao &conexao, const QString &digitado);

// ---- Quote import ("Importação de Orçamento") ----

// One row of the item list handed back (CDSItens).
struct ItemOrcImportado
{
    QString codProd;
    QString codGrade;
    QString descricao;
    Decimal quantidade;
    QString codEmpresa;
    QString codOrc;
    Decimal descontoVlr;
    Decimal precoUnit;
    QString dataHora;
    QString usuario;
    int ordem = 0;
    QString tipoPreco;
    Decimal precoCusto;
    QString pendente;
    QString entregue;
    QString separado;
    Decimal quantidadeEntregue;
    Decimal comprimento;
    Decimal largura;
    QString controleSerie;
    Decimal total;
    QString seriais; // each serial followed by ";"
    QString codKit;
};

// The quote handed back; codOrc empty when cancelled.
struct TOrcamentoImportado
{
    QString CodOrc;
    QString CodEmpresa;
    std::vector<ItemOrcImportado> Itens;
};

// The header shown once the quote passed its checks.
struct CabecalhoOrcamento
{
    QString nomeCliente;
    QDate dataOrcamento;
    Decimal totalOrcamento;
    QString codPrazo;
    int numeroItens = 0;
    QString grupos; // each group's description followed by ";"
};

class ModeloImpOrcam
{
public:
    enum class Origem
    {
        PDV = 0,
        NF = 1
    };
    // The serial entry of the import: the components with serial control and the order they go to;
    // attaches each component's serials (none when cancelled).
    using InformaSeriais = std::function<void(TComponentesKit &componentes, const QString &codPedido)>;
    // The item check of the counter order; true when confirmed (the list then holds what was checked).
    using ValidaItens = std::function<bool(const QString &codOrc, const QString &codEmpresa,
                                           std::vector<ItemOrcImportado> &itens)>;

    // codPedido: the order the entry is building (origin 1), whose serials the import reserves.
    ModeloImpOrcam(db::Conexao &conexao, shell::Sessao sessao, Origem origem, QString codPedido = {});

    // What the last calls said, in order; the dialog shows and empties them (the callbacks that
    // open another dialog show them first).
    std::vector<shell::Aviso> mensagens;

    void defineInformaSeriais(InformaSeriais f) { m_informaSeriais = std::move(f); }
    void defineValidaItens(ValidaItens f) { m_validaItens = std::move(f); }

    QString codEmpresa() const { return m_codEmpresa; }
    QString codOrc() const { return m_codOrc; }
    const CabecalhoOrcamento &cabecalho() const { return m_cabecalho; }
    const std::vector<ItemOrcImportado> &itens() const { return m_itens; }

    // The branch field left with Enter: empty passes, else padded to 2 and looked up in FILIAIS.
    bool validaEmpresa(const QString &digitado);
    // The quote field left with Enter: every check in its order; the field's text afterwards is
    // codOrc() (emptied on most refusals). An empty number is refused (the dialog opens the search
    // before calling this).
    bool validaOrcamento(const QString &digitado);
    // "&OK": the checks again, the branch rule, then the item list. True closes the dialog.
    bool confirma(const QString &empresaDigitada, const QString &orcamentoDigitado,
                  TOrcamentoImportado &resultado);

    // Codes of the items whose stock of the current branch does not cover the quote.
    QStringList FEstoqueInsuficiente();
    // How many kits the current branch's components allow (a fraction).
    Decimal FKitsDisponiveis(const QString &codKit);
    // The stock an item may take: the quote's own reservation counts as available.
    Decimal FEstoqueDisponivel(const QString &codProd, const QString &codGrade);

private:
    bool recusa(const QString &texto, bool esvazia = true);
    bool importadoAntes();
    bool produtoEhKit(const QString &codProd);
    bool preparaItensNF();
    void carregaItens();
    bool informaSeriais();
    QString descricao(const QString &codProd);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    Origem m_origem;
    QString m_codPedido;
    QString m_codEmpresa;
    QString m_codOrc;
    CabecalhoOrcamento m_cabecalho;
    std::vector<ItemOrcImportado> m_itens;
    InformaSeriais m_informaSeriais;
    ValidaItens m_validaItens;
};

} // namespace estoque
