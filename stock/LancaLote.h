#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ContextoPedido.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The lots of one item of the order/NF entry: typed or picked, how much of each, with their dates.
// Outgoing items take lots in stock; incoming ones ("A") bring new lots of this document, and a
// sale return only lots that left with the returned order. On Ok the entry's lot table is
// rewritten; nothing is written to the database.
namespace estoque {

class ModeloLancaLote
{
public:
    enum Coluna
    {
        ColLote = 0,
        ColQuantidade = 1,
        ColFabricacao = 2,
        ColValidade = 3,
        NumColunas = 4
    };
    struct Linha
    {
        QString lote;
        QString quantidade;
        QString dtFabricacao;
        QString dtValidade;
        QString doctoOrig; // never filled here; kept for the entry
    };
    struct ItemPesquisa
    {
        QString lote;
        QDate dtFabricacao;
        QDate dtValidade;
        Decimal quantidade;
    };
    // Where the cursor goes after a key, and what the dialog does next.
    struct Passo
    {
        bool aceito = false;
        int linha = 0;
        int coluna = 0;
        bool abrePesquisa = false;
        bool focoOk = false;
    };

    ModeloLancaLote(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto);

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

    // The caller's inputs: mode letter, one "0" per decimal, "code - description", total text.
    void prepara(const QString &modo, const QString &decimais, const QString &produto,
                 const QString &totalLancar);
    // Fills the grid from the launched lots, else from the offered ones with proposed quantities,
    // then checks the first lot (an empty one asks for the search list).
    Passo abre();

    bool editavel() const;
    bool entrada() const { return m_contexto.TpOperacao() == QLatin1String("A"); }
    bool devolucaoVenda() const { return entrada() && m_contexto.DevVenda() == QLatin1String("S"); }
    const QString &produto() const { return m_produto; }
    QString codProd() const { return m_produto.left(6); }
    QString totalLancarTexto() const { return formata(m_totalLancar); }
    QString totalLoteTexto() const { return formata(m_totalLote); }
    QString zero() const { return formata(Decimal()); }
    // The balance of the row's lot; nothing for a row without lot or an incoming operation.
    std::optional<Decimal> disponivel(int linha);
    QString formata(const Decimal &v) const;

    std::vector<Linha> &linhas() { return m_linhas; }

    // The lots the search list offers for the row; nothing when it stays closed.
    std::optional<std::vector<ItemPesquisa>> pesquisa();
    // The picked lot into the row; the cursor goes to its quantity.
    Passo escolhe(int linha, const ItemPesquisa &item);

    Passo enter(int linha, int coluna, bool pesquisaAtiva = false);
    // Insert: a new row after a complete last one.
    bool insere();
    // Delete: the question the dialog asks first; empty for the empty last row, which stays.
    QString perguntaExclusao(int linha) const;
    // Delete once answered yes; the row the cursor stays on.
    int exclui(int linha);
    static QString titulo() { return QStringLiteral("Lançar lote"); }
    void limpa();
    // "&Ok": on success the entry's lot table holds the rows. On refusal, where the cursor goes.
    Passo ok();

private:
    struct Consulta
    {
        QDate dtFabricacao;
        QDate dtValidade;
        Decimal saldo;
    };
    std::optional<Consulta> consultaLote(const QString &lote) const;
    std::optional<Decimal> quantidadeDevolvida(const QString &lote) const;
    bool temDevolvido() const;
    bool repetido(int linha) const;
    bool ultimaVazia(int linha) const;
    void aviso(const QString &texto);
    void informa(const QString &texto);
    bool confereSaida(int linha, int coluna, bool pesquisaAtiva, Passo &p);
    bool confereEntrada(int linha, int coluna, bool focoOk, Passo &p);
    bool confereData(int linha, int coluna, bool focoOk);
    void recalcula();
    QString documento() const;
    // A typed quantity (shell::FLeNumeroDigitado with the mask's decimals); blank is 0.
    std::optional<Decimal> converte(const QString &texto) const;

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    ContextoPedido &m_contexto;
    QString m_modo, m_mascara, m_produto;
    int m_casas = 0;
    Decimal m_totalLancar, m_totalLote;
    std::vector<Linha> m_linhas;
};

} // namespace estoque
