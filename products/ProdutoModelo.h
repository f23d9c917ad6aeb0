#pragma once

#include "products/IcmsEmpresa.h"
#include "products/ProdGrade.h"
#include "shell/db/Valor.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

// The product being edited, as the product form holds it: what the save reads. A plain value:
// the form fills it, the checks read it, PGravaProduto stores it.
namespace produtos {

// The inputs of the last cost calculation, one per COMPPROD column; the cost dialog leaves them
// here while the product has no COMPPROD row yet, and the save writes them into the rows it makes.
struct ValoresCusto
{
    std::optional<QDate> DATACUSTOCALC;
    Decimal PRECONF, DESCONTOPERC, DESCONTOVLR, ALIQIPI, OUTRASDESPESAS, OUTRASDESPESASPERC, FRETEPERC,
        FRETEVLR, ICMSFRETEPERC, FINANCEIRO;
    QString CONDICOES;
    Decimal DIFICMS;
};

// One of the four sale-price tiers.
struct FaixaPreco
{
    Decimal Lucro;          // profit percent
    QString DescricaoPreco; // the tier's name
    Decimal Preco;
};

struct ProdutoModelo
{
    QString Opcao = QStringLiteral("I"); // "I" inclusion, "A" alteration
    // Numbering mode of the form (FEsquemaCodigo): used in inclusion.
    int EsquemaCodigo = 0;
    // Typed (mode 2) or the product altered; the save sets a new product's code.
    QString CodProd;

    // --- PRODUTO columns with a rule of their own ---
    QString TipoProd;           // "T", "P", "I", "S" ("T" stored "R", "P" stored "V")
    bool ProdBloqueado = false; // PRODBLOQUEADO S/N
    bool Desativado = false;    // ATIVO "N" (never in inclusion)
    bool ConsideraComissao = false;
    QString Descricao;
    QString CodFamilia;              // trimmed; empty stores NULL
    int TipoLista = 0;               // "Não utiliza", "Positiva", "Negativa", "Neutra"
    bool TipoEntregaEntrega = false; // TIPOENTREGA "E", else "R"
    bool Fracionado = false;
    bool SubsTrib = false;
    // Only with PARAFAT.ControleSerie "S".
    QString ControleSerie;
    bool AceitaPrecoZero = false;
    Decimal VlrCobrarOper;
    QString ControleLote;            // only with PARAFAT.ControleLote "S"
    bool UsaFarmaciaPopular = false; // only with PARACAD.ControlaFarmaciaPopular "S"
    // Taxpayer kinds ME, EPP, MPR, PRPP, PR, "Optante cred. presumido" (TIPODIVERSOS "1".."6").
    std::array<bool, 6> TipoDiversos{};
    QString PrincipalFornec; // also the main supplier link (RELPRFO)
    std::array<FaixaPreco, 4> Precos{};
    Decimal PrecoPromocional;
    std::optional<QDate> DataIniPromocao, DataFimPromocao; // none: the date is blank
    bool Propagar = false; // "Propagar para todas Empresas" (prices per branch)
    Decimal CustoOperc;    // percent as shown; stored divided by 100
    QString Observacao;

    // --- PRODUTO columns copied as they stand (numbers as Decimal, texts as shown), by column
    // name: see colunasProdutoModelo(). Those of a setting that is off are left untouched. ---
    std::map<QString, db::Valor> valores;
    // PRODUTODETALHE columns (colunasDetalheModelo()).
    std::map<QString, db::Valor> detalhe;

    // --- COMPPROD of the current branch ---
    Decimal PrecoCusto;
    Decimal PrecoMedio; // shown only; the base of new rows' average when the cost update makes them
    Decimal EstMinimo, EstMaximo;
    ValoresCusto CustoPendente;

    // Grade kinds ticked: "Comum", "Especial", "Composta" (GRADE is the last one ticked).
    std::array<bool, 3> Grade{};
    ConjuntoGrades Grades;

    // The ticked applications (APLICACOES.APLICACAO texts); none: the list is not in use.
    std::optional<QStringList> Aplicacoes;
    QString CodTipoServico; // empty stores "-1"
    // PARACAD.TributacaoIcmsEmpresa "S".
    TColTributIcmsEmpresa TributacaoEmpresas;

    // GRADE: the index of the last kind ticked, 0 for none.
    int tipoGrade() const;
};

// The PRODUTO columns `valores` may hold.
const QStringList &colunasProdutoModelo();
// The PRODUTODETALHE columns `detalhe` may hold.
const QStringList &colunasDetalheModelo();

} // namespace produtos
