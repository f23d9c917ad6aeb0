#pragma once

#include "CondicaoPagamento.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/TitulosReceber.h"

#include <QDate>
#include <QString>

#include <array>

// Turns a payment condition into receivable titles (DOCUREC, MOVIREC, the order's PARCPEDC row)
// or payable titles (DOCUPAG, MOVIPAG), with their MOVLOG rows when PARACAD.USARLOG is "S". The
// receivable titles are written by their owner (shell's TitulosReceber), the order's row by orders.
// It opens, commits and rolls back nothing: every row belongs to the caller's transaction, and a
// refusal is an exception the caller lets roll that transaction back.
namespace cadastros {

class TCondicaoPagamentoDAO
{
public:
    explicit TCondicaoPagamentoDAO(db::Conexao &conexao) : m_conexao(conexao) {}

    // Receivables of the condition. Refusals (blank client, unknown term, no instalment, more
    // typed instalments than an order holds) throw ErroNegocio.
    void PGeraContasReceber(TCondicaoPagamento &condicao, int numeroInicial = 0);
    // Completes the condition and computes its instalments without writing anything; true when
    // receivables are due. On a fresh object (a preview) a blank client is accepted.
    bool FPreparaCondicao(TCondicaoPagamento &condicao, int numeroInicial = 0);
    // The order's instalment row, only when the order has none yet.
    void PGravaParcelasPedido(const QString &codEmpresa, const QString &tipoPedido,
                              const TColParcelas &parcelas, const QString &codPedido);
    // Payables of the condition (the partner is the supplier).
    void PGeraContasPagar(TCondicaoPagamento &condicao);
    // The next operation number, 12 digits.
    void PProximoNumOrd(QString &numOrd);
    // Reads the operation's and the term's rows the receivables take; a closing reads them before
    // it locks the shared rows, and its writers are then answered from its read-once memory.
    void PLeCadastros(const QString &codOper, const QString &codPrazo);

    // False while a generation runs and after one that wrote nothing.
    bool Ok() const { return m_ok; }

    // Day Dia of the month of Data + Dias when still ahead, else of the next month; a day the
    // month lacks falls back to its last day.
    static QDate FVencimentoNoDia(int dia, int dias, const QDate &data);
    // 1 "A", 26 "Z", 27 "AA", 53 "BA".
    static QString FLetraSequencia(int numero);

    // The most instalment pairs PARCPEDC holds.
    static constexpr int MaximoParcelasPedido = 24;

private:
    struct Prazo
    {
        bool encontrado = false;
        QString codForma;
        int vencerNoDia = 0, carencia = 0, numParcelas = 0;
        std::array<int, 7> prazo{};
        std::array<Decimal, 7> percent{};
        int tipoVenda = -1, tipoIntegracao = -1, diasCompensacao = 0;
    };

    void PReinicia();
    void PLeOperacao(const QString &codOper);
    void PLeParametros(bool receber);
    void PLePrazo(const QString &codPrazo);
    int FQuantidadeParcelas() const;
    void PCalculaPrazo(int numero);
    void PCalculaPrazoVinculo(int numero);
    void PCalculaParcelasReceber(TCondicaoPagamento &c, int numeroInicial);
    // The term's instalments over what the caller's own instalments leave of the value; for
    // receivables the condition's discount comes off the split, payables carry it as VALORDESC.
    void PCalculaParcelas(TCondicaoPagamento &c, int numeroInicial, bool descontoNaDivisao = true);
    void PContaInformadas(const TCondicaoPagamento &c);
    QString FMontaCodDocto(const TCondicaoPagamento &c, int numero) const;
    bool FPrimeiraParcelaAVista() const;
    // What the condition's titles share, as shell's writer of the titles takes it.
    shell::LancamentoPrazo FLancamentoPrazo(const TCondicaoPagamento &c) const;
    void PGravaLog(const QString &tabela, const QString &chave);

    db::Conexao &m_conexao;
    bool m_ok = true;

    QString m_codEmpresa, m_usuario, m_sistema;
    QDate m_dtMovimento;
    bool m_geraRec = true, m_geraPagar = true;

    QString m_cartCartao, m_tpDocPdvCart, m_liquidarRec, m_liquidarPagar, m_opEntDocRec, m_opEntDocPagar;
    bool m_usarLog = false, m_habilitaIntegCondPag = false;

    Prazo m_prazo;
    int m_diasPrazo = 0; // day offset of the current instalment
    Decimal m_percentual;

    // Card administrator.
    Decimal m_percDescCartao;
    int m_diasCompensacaoCartao = 0, m_diaVencimentoCartao = 0;
    // Finance company and plan.
    int m_diasCompensacaoFinanc = 0, m_numParcFinanc = 0, m_diasFinanc = 0;
    bool m_entradaFinanc = false;

    QString m_numDocOrig, m_letraVinculo;
    Decimal m_taxaRetencao;
    bool m_tipo56 = false;

    // The instalments the caller put in the condition before the computed ones, and their sum.
    int m_informadas = 0;
    Decimal m_somaInformadas;
    // The sale the receivables stand for: the titles of one condition never add up to more.
    Decimal m_valorVenda;
};

} // namespace cadastros
