#pragma once

#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The purchase side of the monthly fiscal file: the entry invoices of the materials register (the local
// database) and of the main register, their items with ICMS, IPI and substitution tax, and the
// invoice-level expense and freight lines.
namespace sintegra {

inline const QString kTabelaMateriais = QStringLiteral("NFENTRCMAT");
inline const QString kTabelaProdutos = QStringLiteral("NFENTRC");

// One entry invoice with its operation type and supplier, the same columns from both registers.
struct NotaEntrada
{
    QString CodEmpresa, NumeroNf, Serie, NumNfSaida;
    QDate Dt_Entrada, Dt_Emissao;
    QString CodFornec;
    Decimal FreteNF, TotalNf, BaseICM, TotalICM, IsentoICM, OutrasICM, DescPerc, DescVlrNf, BaseIcmFreteNf,
        AliqICMFreteNF, EncNaoTribut, Encargos, AliqIcmsEncargos;
    QString GeraLivros, TpOperacao;
    Decimal ICMSubstit;
    QString Modelo, NOP; // NOP: up to four CFOPs at positions 1, 6, 11 and 16
    Decimal TotalIpi, IsentoIPI, OutrasIPI;
    QString CGCCPF, Estado, InscEst, CEP;
    std::optional<QString> Cidade; // null when the supplier's city is not registered
    QString Nome, Endereco, Bairro, Fone, Fax, GeraLivroIPI, IpiIncideFrete;
    Decimal IcmsStRepassar, IcmsStComplementar;
    QString NomeTabela; // kTabelaMateriais or kTabelaProdutos
    Decimal EncForaNF;
    QString ObslivroFiscal, EspecieNf;
    Decimal IPIENCARGOS;
    QString DevVenda, DescontoAbateIcms;
};

// One item of an entry invoice (a material's code in CodProd for the materials register).
struct ItemNotaEntrada
{
    QString CodProd, CodGrade;
    Decimal Quantidade, Total, DescVlr, BaseICM, AliqICM, AliqIPI;
    QString CFOP, CodTribut, TipoFisc;
    Decimal LucroSubstrib, BaseST, ValorSubstrib, LucroSubstribProduto;
    QString Substrib, SubstribProduto, IsentoOutras;
    Decimal ValorStForaNF;
};

// The substitution tax of an item charged outside the invoice.
struct IcmsStForaNF
{
    Decimal Lucro, Base, Aliquota, Valor;
};

// The connections of the two registers; in a single-database installation both are the same.
struct BancosEntrada
{
    db::Conexao &principal;
    db::Conexao &local;
    db::Conexao &de(const NotaEntrada &n) const
    {
        return n.NomeTabela == kTabelaMateriais ? local : principal;
    }
};

// The entry invoices of the period of one register (entry date, the session's branch, an operation that
// goes to the books; series "A" left out when asked), in entry order. An invoice whose operation type or
// supplier is not registered is not read.
std::vector<NotaEntrada> FNotasEntradaPeriodo(db::Conexao &conexao, const QString &tabela,
                                              const shell::Sessao &sessao, const QDate &inicio,
                                              const QDate &fim, bool ignorarSerieA);

// The items of an invoice whose product (or material) and CST are registered, in the register's order.
std::vector<ItemNotaEntrada> PAbreItensNotaEntrada(const BancosEntrada &bancos, const NotaEntrada &nota);
// Σ quantity × price of every item of the invoice, registered or not.
Decimal FTotalItensNotaEntrada(const BancosEntrada &bancos, const NotaEntrada &nota);
// Σ quantity × price of the invoice's substitution-tax items, and which item column marks them
// ("Substrib", or "SubstribProduto" when only the main register's products carry the mark).
struct TotalSubstTrib
{
    Decimal total;
    QString campo = QStringLiteral("Substrib");
};
TotalSubstTrib FTotalItensSubstTrib(const BancosEntrada &bancos, const NotaEntrada &nota,
                                    bool considerarEncargosForaNF, const QString &ufEmpresa);
// The item's row of the tax charged outside the invoice (main register only).
std::optional<IcmsStForaNF> FIcmsStForaNF(db::Conexao &conexao, const NotaEntrada &nota,
                                          const QString &codProd);

// Whether the invoice's discount reduces its items' ICMS base.
bool FDescontoAbateIcms(const NotaEntrada &nota);

// The book and invoice parameters the item pass reads.
struct ParametrosEntrada
{
    bool IPISempreOutras = false;      // PARALIV.IPISEMPREOUTRAS "S", on the local database
    bool ConsideraDescontoIPI = false; // PARANF.CONSIDERADESCONTOIPI "S"
};
ParametrosEntrada FParametrosEntrada(const BancosEntrada &bancos);

// The working fields of the invoice being gathered and the gatherer's own values.
struct EstadoEntrada
{
    QString DataEntradaAtual, DataEmissaoAtual; // "dd/mm/yyyy"
    QString DataAtual;                          // "yyyymmdd"
    QString CNPJAtual, InscAtual, NumNfAtual, CodEmiDest, NomeEmiDest, ModeloAtual, SerieAtual, CFOPAtual,
        CfopCabecalho, OrigemAtual, Especie, ObsLivro;
    Decimal VlrTotalAtual, BaseCalcAtual, VlrICMSAtual, ValorIPIAtual, VlrIsentaAtual, VlrOutrasAtual;
    Decimal TotalItensNota, TotalItensST, ProporcaoItem, ValorLiquidoItem, PercLucroST, PercBaseST;
    QString CampoSubstTrib = QStringLiteral("Substrib");
    Decimal FreteBaseST; // freight-base share of the last substitution-tax item of the invoice
    QStringList ProdutosComST, ProdutosComSTForaNF;
};

// What the gatherer reads besides the tables: the options, the branch and the installation variants.
struct ContextoEntradas
{
    bool GeraSAPI = false, GeraGAM = false, UsarIPI = false;
    // Installation variants, off when empty: a company name beginning with the first writes CFOPs
    // x551..x557 from the header alone; a company name (trimmed, upper case) equal to the second gives
    // transport documents entered as invoices the freight code "2".
    QString NomeEmpresaPrincipal, PrefixoCfopAtivo, NomeFreteCodigo2;
    ParametrosEntrada parametros;
};

// A party's document as the records carry it: without "-", "/" and ".", zero-filled to 14.
QString FCnpjRegistro(const QString &cgcCpf);
// A party's state registration as the records carry it: without " ", "-", "." and "/", blank-filled to 14.
QString FInscricaoRegistro(const QString &inscEst);
// A difference that cannot be negative in the books.
Decimal FNaoNegativo(const Decimal &valor);

// The CFOP keyed as printed on the supplier's invoice turned into the entry's: a first "5" becomes "1",
// a first "6" becomes "2".
QString FNormalizaCfopEntrada(const QString &cfop);
// The CFOP corrected against the states (branch and supplier, compared exactly) with its warning:
// inward CFOP from another state becomes "2…", outward from the same state "1…". prefixo starts the
// warning ("Nota Fiscal ", "Nota Fiscal de Entrada ", "Conhecimento ").
QString FCorrigeCfopEstado(TDMSintegra &dm, const QString &cfop, const QString &ufEmpresa,
                           const QString &ufAtual, const QString &prefixo, const QString &numero,
                           const QString &serie);

// The invoice-level working fields (dates, party, number, model, header CFOP checked against the states).
void PDefineCamposNota(TDMSintegra &dm, EstadoEntrada &e, const NotaEntrada &nota);

// Substitution tax of one item; usarTabelaForaNF takes the row charged outside the invoice (nothing is
// computed without one).
void PCalculaSubstTribItem(EstadoEntrada &e, const NotaEntrada &nota, const ItemNotaEntrada &item,
                           Decimal &valorST, Decimal &baseST, bool usarTabelaForaNF,
                           const std::optional<IcmsStForaNF> &foraNF = std::nullopt);

// A record 51 with the current entry's invoice fields; the caller sets its IPI amounts.
Registro51 FRegistro51Entrada(const TDMSintegra &dm, const EstadoEntrada &e);

// The SAPI 88SP03 row of the current entry (its invoice fields), at the given rates.
void PAdiciona88SP03Entrada(TDMSintegra &dm, const EstadoEntrada &e, const QString &aliquota,
                            const Decimal &aliqInterna);

// Gathers one register's invoices into the record tables.
void PGeraRegistrosEntrada(const BancosEntrada &bancos, TDMSintegra &dm, const ContextoEntradas &contexto,
                           const std::vector<NotaEntrada> &notas);

// The entries gatherer of the run: the materials register on the local connection, then the main one,
// then the transport documents of both.
void PVerificaNotasEntrada(const BancosEntrada &bancos, const shell::Sessao &sessao, TDMSintegra &dm,
                           const ContextoEntradas &contexto, const QDate &inicio, const QDate &fim);

struct OpcoesGeracao;
// The run's gatherer of "Notas Recebidas": the entries of both registers, then their freight bills.
void PColetaNotasEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                         TDMSintegra &dm);

} // namespace sintegra
