#pragma once

#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The database reads of a run: the branch's invalidated NF-e numbers, the fiscal-printer checks and the
// small look-ups the gatherers make per document or item. Every value reaches SQL as a bound parameter.
namespace sintegra {

// The ranges invalidated at the tax authority ("A") by the session's branch in the period, by date,
// series and first number.
std::vector<Inutilizacao> FNumerosInutilizados(db::Conexao &conexao, const shell::Sessao &sessao,
                                               const QDate &inicio, const QDate &fim);

// What the fiscal-printer machine check learns of the tables, for the fiscal-printer gathering.
struct ResultadoVerificaEncerra
{
    bool PdvFiscMultiEmpresa = false;
    bool EncerraTemCancelado = false;
    // One per machine that closed a day in the period and PDVFISC does not hold; the form shows them.
    std::vector<shell::Aviso> avisos;
};
ResultadoVerificaEncerra PVerificaEncerra(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const QDate &inicio, const QDate &fim);

// Refuses when a coupon sale of the period comes from a printer registered without a serial number.
shell::Recusa FVerificaSerieECF(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio,
                                const QDate &fim);

// The code when PRODUTO holds it; else "P00001" with the warning of a product sold as a loose one.
QString PVerificaProduto(db::Conexao &conexao, TDMSintegra &dm, const QString &codProd);
// The state's code of the fuel kept in a tank of that product; empty when no tank holds it.
QString PCodTabSefTanque(db::Conexao &conexao, const QString &codProd);
// The product's ICMS rate (18 for 18 %), 0 when the product does not exist.
Decimal FAliqICMSProduto(db::Conexao &conexao, const QString &codProd);
// The internal ICMS rate of the branch's state, 0 when the state has no row.
Decimal FAliqICMSFilial(db::Conexao &conexao, const shell::Sessao &sessao);
// PARANF.CalcBaseICMSImportacao, 0 when blank.
int FCalcBaseICMSImportacao(db::Conexao &conexao);

// The addressee stored with an output invoice.
struct ComplementoNota
{
    QString Nome, CGCCPF, InscEst, Estado;
};
std::optional<ComplementoNota> FAbreComplNf(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &numNf, const QString &serie);

// One item of an output invoice with the computed columns the outputs gatherer reads.
struct ItemNotaSaida
{
    QString CodProd, CodTribut, CFOP;
    Decimal Quantidade, PrecoUnit, QtdeUnidPadrao;
    // BaseICM is the share of the value that forms the ICMS base (100 = the whole).
    Decimal AliqICM, BaseICM, AliqIPI, DescontoVlr, VlrIcmsStNDest, VlrIpiNDest, VlrIcmsSt, VlrBaseIcmsSt,
        PercBaseSubsTribSaida, PercICMSSubsTribSaida, VlrIcms;
    Decimal PrecoUnidPadrao, TotDesc, Total;
    std::optional<QString> IsentoOutras, SubsTribSaida, Substrib;
    std::optional<Decimal> LucroSubstrib;
};
// The price in the standard unit and the item's discount, from the stored columns.
void PCalculaItemNotaSaida(ItemNotaSaida &item, const Decimal &totDescItem, const Decimal &descontoVlr,
                           const Decimal &descRateado);
// An invoice's items by product and grade; empty when it has none.
std::vector<ItemNotaSaida> PAbreItensNotaSaida(db::Conexao &conexao, const shell::Sessao &sessao,
                                               const QString &numNf, const QString &serie);
// The items' Quantidade x PrecoUnit summed, 0 without items.
Decimal FTotalItensNotaSaida(const std::vector<ItemNotaSaida> &itens);

// Record 75's look-ups on the database (products with their fiscal class); materials on the local
// materials database when one is given.
class ConsultaTipo75Banco : public IConsultaTipo75
{
public:
    explicit ConsultaTipo75Banco(db::Conexao &conexao, db::Conexao *materiais = nullptr)
        : m_conexao(conexao), m_materiais(materiais ? *materiais : conexao)
    {
    }
    std::optional<ProdutoTipo75> produto(const QString &codigo) override;
    std::optional<MaterialTipo75> material(const QString &codigo) override;

private:
    db::Conexao &m_conexao;
    db::Conexao &m_materiais;
};

} // namespace sintegra
