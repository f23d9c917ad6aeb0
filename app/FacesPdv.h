#pragma once

#include "deliveries/DefineEntrega.h"
#include "pdv/EntregasPedido.h"
#include "prescriptions/Receitas.h"

// What the counter order keeps of the areas it does not include, between their screens and its save:
// the delivery plan the definition screen edits and the prescriptions the entry screen keys.
namespace app {

entregas::TDadosEntrega dadosEntrega(const pdv::DadosEntregaPdv &dados);

entregas::TDefineEntrega &planoEntregaPdv();

struct ReceitasPdv
{
    receitas::TColReceitas lista;     // the order's
    receitas::TColReceitas excluidas; // removed on the entry screen, deleted by the save
    receitas::TColReceitas digitadas; // every one typed while the screen is open
};
ReceitasPdv &receitasPdv();

// Gives the counter its faces (called by registraAreas).
void instalaFacesPdv();

} // namespace app
