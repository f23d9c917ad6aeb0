#pragma once

#include "pdv/PedidoBalcao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Grades on the counter order's lines: the combo of a product's grades, the two division lists of
// a sub-divided grade, the grade cell's check, a grade's description, the grade found by a bar
// code, the grade whose stock a grade lowers and the price a confirmed grade gives.
namespace pdv {

inline const QString kGradePadrao = QStringLiteral("0000 | GRADE PADRÃO");

// kind 0 "GRADE PADRÃO"; no PRODGRADE row: empty; kinds 1 and 2 GRADE.DESCRICAO; kind 3 the two
// sub-grades' descriptions joined by a blank.
QString FDescricaoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

// What the grade panel shows for a line (PFormataComboGrade).
struct ComboGrade
{
    bool mostra = false;             // the panel opens; false when the line keeps its grade
    QStringList itens;               // code + " | " + description (25) [+ " | " + stock]
    bool gradeSubHabilitado = false; // F7, kind 3 only
};
// The line's grade cell is set to "0000 | GRADE PADRÃO" for a product without grades; branch and
// product are bound. `mascQuant` formats the stock.
ComboGrade PFormataComboGrade(db::Conexao &conexao, const QString &filial, const QString &codProd,
                              int tipoGrade, ItemPedido &linha, const QString &mascQuant);

// The division lists of F7 (PMontaSub): Lista1 "desc | code", Lista2 "desc - code", by description.
struct ListasSubGrade
{
    QStringList lista1, lista2;
};
ListasSubGrade PMontaSub(db::Conexao &conexao, const QString &codProd);
// The combo text while divisions are chosen.
QString FTextoComboSub(const QString &cod1, const QString &desc1, const QString &cod2, const QString &desc2);
// btOkSub in sub-grade mode: the composed code must be a grade of the product.
shell::Recusa FConfereComposicaoGrade(db::Conexao &conexao, const QString &codProd,
                                      const QString &textoCombo);

// The grade search of the panel (PPesquisaGrade): the product's grades whose description holds
// `texto` (kind 3: the division-1 description), each line as the combo's; kind 0 only sets the
// line's grade cell, and a line that has a grade is not searched.
struct PesquisaGrade
{
    shell::Recusa recusa; // "Nenhuma grade encontrada."
    QStringList linhas;
    bool gradeSubHabilitado = false;
};
PesquisaGrade PPesquisaGrade(db::Conexao &conexao, const QString &filial, const QString &codProd,
                             int tipoGrade, const QString &texto, ItemPedido &linha,
                             const QString &mascQuant);
// btOkSub in search mode: a line of the list must be chosen.
shell::Recusa FConfereEscolhaPesquisa(int selecionada);

// The line's grade cell checked and rewritten (FValidaGradeGrid); `abreGrade` asks the screen to
// open the grade panel. Active and blocked products are checked when saving or invoicing.
struct ResultadoGradeGrid
{
    shell::Recusa recusa;
    int coluna = -1;
    bool abreGrade = false;
};
ResultadoGradeGrid FValidaGradeGrid(db::Conexao &conexao, ItemPedido &linha, bool faturando, bool gravando);

bool FProdutoTemGrade(db::Conexao &conexao, const QString &codProd);
// PRODGRADE by bar code; both outputs empty when none.
bool FLocalizaCodBarraGrade(db::Conexao &conexao, const QString &codigo, QString &codProd, QString &codGrade);
QString FGradeBaixar(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

// The price of a confirmed grade (btOkGradeClick step 3), before the screen writes it.
struct PrecoGrade
{
    Decimal preco;
    QString tipoPreco;              // "5" for the promotional price, else as before
    bool rotuloPromocional = false; // "* Preço Promocional *"
};
struct DadosPrecoGrade
{
    Decimal precoGrade; // PRODGRADE.PRECOGRADE
    Decimal precoPromo; // PRODUTO.PRECOPROMO
    QDate inicioPromo, fimPromo, dataMov;
    Decimal precoSemGrade; // the earlier line's or the sale type's price
    QString tipoPrecoAtual;
    Decimal precoEspecial; // FPrecoEspecial, 0 when none
    // The payment term's surcharge on a price (the pricing rules); identity when unset.
    std::function<Decimal(const Decimal &)> comAcrescimo;
};
PrecoGrade FPrecoGradeConfirmada(const DadosPrecoGrade &d);
// PRODGRADE.PRECOGRADE and the product's promotion, read for FPrecoGradeConfirmada.
void PLeDadosPrecoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade,
                        DadosPrecoGrade &d);

} // namespace pdv
