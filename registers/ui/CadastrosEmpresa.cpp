#include "CadastrosEmpresa.h"

#include "registers/CadastrosEmpresa.h"

namespace cadastros {

QPointer<TCadEst> CadEst;
QPointer<TFrmCadBairro> FrmCadBairro;
QPointer<TCadTipoOP> CadTipoOP;
QPointer<TCadForma> CadForma;
QPointer<TFCdCausa> FCdCausa;
QPointer<TCadFili> CadFili;

TCadEst::TCadEst(QWidget *parent) : TFrmCadastroBasico(&descricaoEstados(), parent) {}

TFrmCadBairro::TFrmCadBairro(QWidget *parent) : TFrmCadastroBasico(&descricaoBairros(), parent) {}

TCadTipoOP::TCadTipoOP(QWidget *parent) : TFrmCadastroBasico(&descricaoTiposOperacao(), parent) {}

TCadForma::TCadForma(QWidget *parent) : TFrmCadastroBasico(&descricaoFormasPgto(), parent) {}

TFCdCausa::TFCdCausa(QWidget *parent) : TFrmCadastroBasico(&descricaoCausas(), parent) {}

TCadFili::TCadFili(QWidget *parent) : TFrmCadastroBasico(&descricaoFiliais(), parent) {}

} // namespace cadastros
