#include "CadastrosEmpresa.h"

#include "registers/CadastrosEmpresa.h"
#include "shell/ui/MenuPrin.h"

namespace cadastros {

TCadEst::TCadEst(QWidget *parent) : TFrmCadastroBasico(&descricaoEstados(), parent) {}

TFrmCadBairro::TFrmCadBairro(QWidget *parent) : TFrmCadastroBasico(&descricaoBairros(), parent) {}

TCadTipoOP::TCadTipoOP(QWidget *parent) : TFrmCadastroBasico(&descricaoTiposOperacao(), parent) {}

TCadForma::TCadForma(QWidget *parent) : TFrmCadastroBasico(&descricaoFormasPgto(), parent) {}

TFCdCausa::TFCdCausa(QWidget *parent) : TFrmCadastroBasico(&descricaoCausas(), parent) {}

TCadFili::TCadFili(QWidget *parent) : TFrmCadastroBasico(&descricaoFiliais(), parent) {}

void TCadFili::PConfirmaTransacao()
{
    TFrmCadastroBasico::PConfirmaTransacao();
    if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
        menu->PFilialGravada();
}

} // namespace cadastros
