#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/EscopoTransacao.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The order tables, written and read here only: the header PEDIDOC, the items PEDIDOI, the products
// typed without a register PRDNCAD, the typed instalments PARCPEDC and the complement COMPPEDIDOC;
// and the rows the items carry, the kits' components PEDIDOIKIT and the prescriptions PEDIDOIRECEITUARIO.
// Every area writes its own order types through these functions; the statements are built from the
// column names the caller sets and every value is bound. The writers run in the caller's
// transaction (an EscopoTransacao) and never commit.
namespace pedidos {

enum class Tabela
{
    Cabecalho,      // PEDIDOC
    Itens,          // PEDIDOI
    NaoCadastrados, // PRDNCAD
    Parcelas,       // PARCPEDC
    Complemento,    // COMPPEDIDOC
    KitsItens,      // PEDIDOIKIT
    ReceitasItens   // PEDIDOIRECEITUARIO
};

QString FNomeTabela(Tabela tabela);

// The key every order table starts with.
struct ChavePedido
{
    QString codEmpresa;
    QString tipoPedido;
    QString codPedido;
};

// A column the caller sets. Its name becomes part of the statement (letters, digits and
// underscores only, else db::ErroUso before anything runs); its value is always bound.
struct Coluna
{
    enum class Modo
    {
        Valor,   // COLUNA = :valor
        Soma,    // COLUNA = COALESCE(COLUNA, 0) + :valor
        SeVazia, // COLUNA = COALESCE(NULLIF(COLUNA, ''), :valor): kept when the row has one
    };
    Coluna(QString nome_, db::Valor valor_, Modo modo_ = Modo::Valor)
        : nome(std::move(nome_)), valor(std::move(valor_)), modo(modo_)
    {
    }
    QString nome;
    db::Valor valor;
    Modo modo = Modo::Valor;
};
using Colunas = std::vector<Coluna>;

// Equalities that narrow an alteration or a deletion beyond the order's key (the item's product
// and grade, the client).
using Condicoes = std::vector<std::pair<QString, db::Valor>>;

// One write as it goes to the database, built by the functions below; a Lote sends several in one
// round trip.
struct Escrita
{
    QString sql;                                        // the statement, named markers
    std::vector<std::pair<QString, db::Valor>> valores; // the markers' values
    std::vector<std::pair<QString, QString>> tipos;     // marker -> "TABELA.COLUNA" it is typed by in a block
};

Escrita FInclusao(Tabela tabela, const Colunas &colunas);
// UPDATE OR INSERT ... MATCHING the columns named in `chaves` (each among `colunas`; none: the
// order's key).
Escrita FInclusaoOuAlteracao(Tabela tabela, const Colunas &colunas, const QStringList &chaves = {});
Escrita FAlteracao(Tabela tabela, const ChavePedido &chave, const Colunas &colunas,
                   const Condicoes &onde = {});
Escrita FExclusao(Tabela tabela, const ChavePedido &chave, const Condicoes &onde = {});

// The writes, one statement each, without asking how many rows changed (through a server that
// count is a round trip of its own, paid while the transaction holds rows).
void PInclui(const db::EscopoTransacao &escopo, Tabela tabela, const Colunas &colunas);
void PIncluiOuAltera(const db::EscopoTransacao &escopo, Tabela tabela, const Colunas &colunas,
                     const QStringList &chaves = {});
void PAltera(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
             const Colunas &colunas, const Condicoes &onde = {});
void PExclui(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
             const Condicoes &onde = {});
// The rows of order `de` copied under the key of order `para`, with the columns named.
void PCopia(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &de, const ChavePedido &para,
            const QStringList &colunas);
// As PAltera and PExclui, answering the rows changed.
int FAltera(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
            const Colunas &colunas, const Condicoes &onde = {});
int FExclui(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
            const Condicoes &onde = {});

// The quantities of the items a receivable leaves out: moved to QTAUXRECPORCFOP (the items of the
// order, narrowed by `onde`, that have a quantity), and given back to QUANTIDADE (those set apart).
void PSeparaQuantidades(const db::EscopoTransacao &escopo, const ChavePedido &chave, const Condicoes &onde);
void PDevolveQuantidades(const db::EscopoTransacao &escopo, const ChavePedido &chave);

// The order's totals from its items (PTOTALIZA_PEDIDOCI: each item's TOTALITEM, the header's
// TOTALPEDIDO). Its failure is thrown.
void PTotaliza(const db::EscopoTransacao &escopo, const ChavePedido &chave, const QString &codCliente);

// The types of a caller's markers that hold an order's key (branch, type, number), for juntaTrecho.
std::vector<std::pair<QString, QString>> FTiposChave(const QString &empresa, const QString &tipo,
                                                     const QString &pedido);

// Several writes of one save sent as one EXECUTE BLOCK, in the order given: through a server each
// statement is a round trip, and the other workstations may be waiting on the rows this one holds.
// A lone write goes as its own statement.
class Lote
{
public:
    void junta(Escrita escrita);
    // Until totalizaAdiados (or the transaction's end) the items' triggers leave the order's totals
    // alone: a writer of many items totals once.
    void adiaTotais();
    void totalizaAdiados(const ChavePedido &chave, const QString &codCliente);
    // A statement of another table the caller sends in the same round trip, in PSQL, its markers
    // typed by `tipos` (marker -> "TABELA.COLUNA"); markers of the same name in several pieces
    // share one input, and so must share their value.
    void juntaTrecho(const QString &psql, std::vector<std::pair<QString, db::Valor>> valores,
                     std::vector<std::pair<QString, QString>> tipos);
    bool vazio() const { return m_pecas.empty(); }
    void envia(const db::EscopoTransacao &escopo);

private:
    struct Peca
    {
        QString psql;
        std::vector<std::pair<QString, db::Valor>> valores;
        std::vector<std::pair<QString, QString>> tipos;
        bool usaX = false;
        bool propria = false; // one of this face's statements, its markers renamed per piece
    };
    std::vector<Peca> m_pecas;
};

// ---- reading

// The rows of a table for the order, narrowed by `onde`; ordered by the columns of `ordem` when
// given, else as the database gives them.
db::Resultado FLe(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave, const Condicoes &onde = {},
                  const QStringList &ordem = {});

// The columns named, in that order, of the order's rows in a table, narrowed by `onde`; ordered by
// `ordem` (each a column, with " DESC" after it for a descending one) when given. A caller reads what
// it needs of its order here, inside its own transaction when it has one.
db::Resultado FLeColunas(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave,
                         const QStringList &colunas, const Condicoes &onde = {},
                         const QStringList &ordem = {});

// The columns named of the order's header; nothing when the order has no header (or it does not
// pass `onde`).
std::optional<db::Linha> FLeCabecalho(db::Conexao &conexao, const ChavePedido &chave,
                                      const QStringList &colunas, const Condicoes &onde = {});

// Whether the order has a row in the table, narrowed by `onde`.
bool FExiste(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave, const Condicoes &onde = {});

// As FLe with the header's row locked (WITH LOCK) until the transaction ends.
db::Resultado FLeTravando(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave);

} // namespace pedidos
