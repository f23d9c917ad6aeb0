#pragma once

#include "products/ECommerceDados.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The shop data form's rules that need no widgets: the numeric fields' checks (on Enter and again
// by Ok, in Ok's order) and the listing "CARACTERISTICAS DE PRODUTOS PARA E-COMMERCE".
namespace produtos {

struct CamposNumericosECom
{
    Decimal PrecoPor, PrecoCheio;
    int TipoProdWeb = 1, Presente = 2;
    Decimal PesoProd, AlturaProd, LarguraProd, ProfundidadeProd;
    Decimal PesoEmbalagemProd, AlturaEmbalagemProd, LarguraEmbalagemProd, ProfundidadeEmbalagemProd;
    int DiasEntregaProd = 0, QtdeMaxPorVenda = 0;
};

// A field refused: the warning box with the control's name as its field, and what the field shows
// after it (empty clears it).
struct RecusaCampoECom
{
    shell::Recusa recusa;
    QString valor;
};

// The check of one field by its control name; nothing when it passes (or has no check).
std::optional<RecusaCampoECom> FVerificaCampoECom(const QString &campo, const CamposNumericosECom &v);
// The numeric fields in the order Ok checks them ("Preço Cheio" before "Preço Por").
const std::vector<QString> &camposNumericosECom();

// The listing of the products found, at 160 columns.
shell::PedidoLista FListagemECom(const std::vector<ProdutoListadoECom> &produtos);

} // namespace produtos
