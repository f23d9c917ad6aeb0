#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The complement of a utility invoice (energy, communication, gas, water, transport documents): the
// ICMS rate and, by the document model, the codes of the fiscal bookkeeping's tables, one row of
// NFENTRCCOMPL per entry invoice and kind. The dialog that types it is ui/CompDadosNF.h.
namespace compras {

class EntradaProdutos;

// The key of an entry invoice as the dialog receives it.
struct TChaveNotaEntrada
{
    QString NumeroNF, CodEmpresa, CodFornec;
};
// The key of an NFENTRCCOMPL row: ProdMat "P" for the goods entry (NFENTRC), "M" for the material one.
struct TChaveComplDadosNF
{
    QString CodEmpresa, CodFornec, NumeroNF, ProdMat;
};

// The complement of one invoice; each field written through its setter, read directly. The codes are
// texts ("0" or empty when none).
class TCompDadosNF
{
public:
    QString CodEmpresa, CodFornec, NumeroNF, ProdMat;
    Decimal AliqIcms;
    QString ClasseConsumo, TipoLigacao, GrupoTensao, TipoAssinante;

    void PAtribuiCodEmpresa(const QString &v) { CodEmpresa = v; }
    void PAtribuiCodFornec(const QString &v) { CodFornec = v; }
    void PAtribuiNumeroNF(const QString &v) { NumeroNF = v; }
    void PAtribuiProdMat(const QString &v) { ProdMat = v; }
    void PAtribuiAliqIcms(const Decimal &v) { AliqIcms = v; }
    void PAtribuiClasseConsumo(const QString &v) { ClasseConsumo = v; }
    void PAtribuiTipoLigacao(const QString &v) { TipoLigacao = v; }
    void PAtribuiGrupoTensao(const QString &v) { GrupoTensao = v; }
    void PAtribuiTipoAssinante(const QString &v) { TipoAssinante = v; }

    TChaveComplDadosNF chave() const { return {CodEmpresa, CodFornec, NumeroNF, ProdMat}; }
};

// NFENTRCCOMPL's rows, every value bound. The writers work in their caller's transaction (refused
// without one) and never commit; database errors reach the caller.
class TCompDadosNFDAO
{
public:
    explicit TCompDadosNFDAO(db::Conexao &conexao) : m_cx(conexao) {}
    void PExcluir(const TChaveComplDadosNF &chave);
    // The connection and subscriber types as integers, an empty text 0.
    void PIncluir(const TCompDadosNF &dados);
    // The stored row into `dados` (ProdMat from the key); without one, `dados` stays as it was.
    void PCarregar(TCompDadosNF &dados, const TChaveComplDadosNF &chave);

private:
    db::Conexao &m_cx;
};

// The dialog's page for a document model.
enum class PaginaComplemento
{
    Nenhuma, // any other model: nothing to complement
    Modelo06,
    Modelo21,
    Modelo22,
    Modelo28,
    Modelo29,
    ModeloXX // the transport documents: the rate alone
};
PaginaComplemento FPaginaDoModelo(const QString &modelo);

// The code tables of the complement.
enum class TabelaSped
{
    EnergiaConsumo, // SPEDENERGIACCONSUMO, also the gas classes
    EnergiaLigacao, // SPEDENERGIATPLIGACAO
    EnergiaTensao,  // SPEDENERGIAGTENSAO
    Assinante,      // SPEDCOMUNITPASSINANTE
    AguaConsumo     // SPEDAGUACCONSUMO
};
int FLarguraCodigo(TabelaSped t);
struct CodigoSped
{
    QString codigo, descricao;
};
// Every row of the table, by code.
std::vector<CodigoSped> FCodigosSped(db::Conexao &conexao, TabelaSped t);
// The code typed, zero-padded to the table's width, when the table holds it; none when the text is
// empty or not there.
std::optional<CodigoSped> FLocalizaCodigoSped(db::Conexao &conexao, TabelaSped t, const QString &texto);

// The rate left with Enter: not below 0, up to 100.
shell::Recusa FValidaAliquota(const Decimal &aliquota);

// What the dialog's page holds when "&Ok" is pressed: the codes as typed (padded in place) and the
// current rate, with the names of the page's code fields to focus.
struct DadosDigitados
{
    QString classeConsumo{}, tipoLigacao{}, grupoTensao{}, tipoAssinante{};
    Decimal aliquota{};
};
// The page's checks on "&Ok" (the rate, then each code of the model's page: filled, registered and, but
// for the water classes where "00" is one, above zero); accepted, the rate and codes go into `dados`.
// The refusal names the page's field.
shell::Recusa FValidaDados(db::Conexao &conexao, PaginaComplemento pagina, DadosDigitados &digitados,
                           TCompDadosNF &dados);

// MODELO of the invoice's header (NFENTRC for "P", NFENTRCMAT for "M"); empty without a header row.
QString FModeloNotaGravada(db::Conexao &conexao, const TChaveComplDadosNF &chave);

// What the entry's save does with its complement, in the save's transaction: the invoice's row deleted,
// then, while including or altering (`gravando`), the complement inserted under the entry's key when its
// rate is above 0 (a complement of rate 0 is not stored).
void PGravaComplementoNF(db::Conexao &conexao, const TChaveComplDadosNF &chaveEntrada,
                         const std::optional<TCompDadosNF> &complemento, bool gravando);
// The stored complement of the entry shown (kind "P"), none when it has no row.
std::optional<TCompDadosNF> PCarregaComplementoNF(db::Conexao &conexao, const TChaveComplDadosNF &chave);

// The same for the entry on screen: the current branch, its supplier and number, kind "P". The save
// calls the writer in its transaction (deleting an entry too: `gravando` false in Exclusão).
TChaveComplDadosNF FChaveComplementoEntrada(const EntradaProdutos &e);
void PGravaComplementoNF(db::Conexao &conexao, const EntradaProdutos &e);
// Into the model (`complementoNF`) when an entry is shown.
void PCarregaComplementoNF(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
