#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// How one document is to be paid: company, partner, document keys, total, dates, term, link to a
// card administrator or finance company, and the instalments. Values only: the database work is
// TCondicaoPagamentoDAO's.
namespace cadastros {

// One instalment.
struct TParcelas
{
    QString TipoDocto; // empty: the condition's
    QString CodDocto;
    QDate Dt_Vencimento;
    Decimal Valor;
    Decimal ValorDesc; // retention withheld by a card administrator or finance company
};

// The instalments of a condition, in the order their titles are written.
class TColParcelas
{
public:
    void Add(const TParcelas &parcela) { m_itens.push_back(parcela); }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }
    // Item Index, 0-based; throws std::out_of_range outside the list.
    TParcelas &FRetornaParcela(int indice) { return m_itens.at(std::size_t(indice)); }
    const TParcelas &FRetornaParcela(int indice) const { return m_itens.at(std::size_t(indice)); }
    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::vector<TParcelas> m_itens;
};

// Link kinds of TipoVinculo.
enum TipoVinculoCondicao
{
    VinculoNenhum = 0,
    VinculoCartao = 1,       // card administrator or agreement, its own due-date rules
    VinculoFinanceira = 2,   // finance company plan
    VinculoCartaoPrazos = 3, // card administrator with the term's due dates
};

class TCondicaoPagamento
{
public:
    TCondicaoPagamento() = default;

    const QString &CodEmpresa() const { return m_codEmpresa; }
    const QString &CodCliente() const { return m_codCliente; }
    const QString &CodOper() const { return m_codOper; }
    const QString &CodPrazo() const { return m_codPrazo; }
    const QString &CodBanco() const { return m_codBanco; }
    const QString &CodCart() const { return m_codCart; }
    const QString &TipoDocto() const { return m_tipoDocto; }
    const QString &CodVendedor() const { return m_codVendedor; }
    const QString &ContaCxa() const { return m_contaCxa; }
    const QString &TipoPedido() const { return m_tipoPedido; }
    const QString &CodDocto() const { return m_codDocto; }
    const QString &CodPedido() const { return m_codPedido; }
    const QString &NumOrd() const { return m_numOrd; }
    const Decimal &Valor() const { return m_valor; }
    const Decimal &ValorDesc() const { return m_valorDesc; }
    const Decimal &ValorEntrada() const { return m_valorEntrada; }
    const Decimal &Seguro() const { return m_seguro; }
    const Decimal &Tac() const { return m_tac; }
    int CodProj() const { return m_codProj; }
    const QDate &Dt_Emissao() const { return m_dtEmissao; }
    const QDate &Dt_Movimento() const { return m_dtMovimento; }
    const QDate &Dt_Entrada() const { return m_dtEntrada; }
    int TipoVinculo() const { return m_tipoVinculo; }
    const QString &CodVinculo() const { return m_codVinculo; }
    const QString &CodPlanoVinculo() const { return m_codPlanoVinculo; }
    const QString &CodFormaVinculo() const { return m_codFormaVinculo; }
    const QString &Historico() const { return m_historico; }
    const QString &CodMoeda() const { return m_codMoeda; }
    const QString &Usuario() const { return m_usuario; }
    const QString &Sistema() const { return m_sistema; }
    const QString &CentroCusto() const { return m_centroCusto; }
    const QString &CodEmpresa2() const { return m_codEmpresa2; }
    TColParcelas &Parcelas() { return m_parcelas; }
    const TColParcelas &Parcelas() const { return m_parcelas; }

    void PAtribuiCodEmpresa(const QString &v) { m_codEmpresa = v; }
    void PAtribuiCodCliente(const QString &v) { m_codCliente = v; }
    void PAtribuiCodOper(const QString &v) { m_codOper = v; }
    void PAtribuiCodPrazo(const QString &v) { m_codPrazo = v; }
    void PAtribuiCodBanco(const QString &v) { m_codBanco = v; }
    void PAtribuiCodCart(const QString &v) { m_codCart = v; }
    void PAtribuiTipoDocto(const QString &v) { m_tipoDocto = v; }
    void PAtribuiCodVendedor(const QString &v) { m_codVendedor = v; }
    void PAtribuiContaCxa(const QString &v) { m_contaCxa = v; }
    void PAtribuiTipoPedido(const QString &v) { m_tipoPedido = v; }
    void PAtribuiCodDocto(const QString &v) { m_codDocto = v; }
    void PAtribuiCodPedido(const QString &v) { m_codPedido = v; }
    void PAtribuiNumOrd(const QString &v) { m_numOrd = v; }
    void PAtribuiValor(const Decimal &v) { m_valor = v; }
    void PAtribuiValorDesc(const Decimal &v) { m_valorDesc = v; }
    void PAtribuiValorEntrada(const Decimal &v) { m_valorEntrada = v; }
    void PAtribuiSeguro(const Decimal &v) { m_seguro = v; }
    void PAtribuiTac(const Decimal &v) { m_tac = v; }
    void PAtribuiCodProj(int v) { m_codProj = v; }
    void PAtribuiDtEmissao(const QDate &v) { m_dtEmissao = v; }
    void PAtribuiDtMovimento(const QDate &v) { m_dtMovimento = v; }
    void PAtribuiDtEntrada(const QDate &v) { m_dtEntrada = v; }
    void PAtribuiTipoVinculo(int v) { m_tipoVinculo = v; }
    void PAtribuiCodVinculo(const QString &v) { m_codVinculo = v; }
    void PAtribuiCodPlanoVinculo(const QString &v) { m_codPlanoVinculo = v; }
    void PAtribuiCodFormaVinculo(const QString &v) { m_codFormaVinculo = v; }
    void PAtribuiHistorico(const QString &v) { m_historico = v; }
    void PAtribuiCodMoeda(const QString &v) { m_codMoeda = v; }
    void PAtribuiUsuario(const QString &v) { m_usuario = v; }
    void PAtribuiSistema(const QString &v) { m_sistema = v; }
    void PAtribuiCentroCusto(const QString &v) { m_centroCusto = v; }
    void PAtribuiCodEmpresa2(const QString &v) { m_codEmpresa2 = v; }

    // The instalments come from the caller's list, not from a term.
    bool FSemCodPrazo() const { return m_codPrazo.trimmed().isEmpty(); }
    // Instalments due on the issue date (the cash part) and the others.
    Decimal FTotalAVista() const;
    Decimal FTotalAPrazo() const;

private:
    QString m_codEmpresa = QStringLiteral("00");
    QString m_codCliente, m_codOper, m_codPrazo, m_codBanco, m_codCart, m_tipoDocto, m_codVendedor,
        m_contaCxa, m_tipoPedido, m_codDocto, m_codPedido, m_numOrd;
    Decimal m_valor, m_valorDesc, m_valorEntrada, m_seguro, m_tac;
    int m_codProj = 0;
    QDate m_dtEmissao, m_dtMovimento, m_dtEntrada;
    int m_tipoVinculo = VinculoNenhum;
    QString m_codVinculo, m_codPlanoVinculo, m_codFormaVinculo, m_historico;
    QString m_codMoeda = QStringLiteral("01");
    QString m_usuario, m_sistema, m_centroCusto, m_codEmpresa2;
    TColParcelas m_parcelas;
};

} // namespace cadastros
