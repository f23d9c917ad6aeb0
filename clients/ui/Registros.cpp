#include "Registros.h"

#include "CadClie.h"
#include "FiltroCl.h"

#include "clients/Registros.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"

namespace clientes {

TFCdOpCel::TFCdOpCel(QWidget *parent) : TFrmCadastroBasico(&descricaoOperadoras(), parent) {}

void TFCdOpCel::FNivelAcesso(QString &nivel)
{
    db::Conexao *c = CnCorvane();
    nivel = c ? FNivelAcessoOperadoras(*c, shell::sessaoAtual()) : QStringLiteral("0");
}

TFCadPaises::TFCadPaises(QWidget *parent) : TFrmCadastroBasico(&descricaoPaises(), parent) {}

void TFCadPaises::PImprimeLista(shell::PedidoLista &pedido)
{
    TFrmCadastroBasico::PImprimeLista(pedido);
    pedido.opcaoMenu = QStringLiteral("FCADPAIS"); // the listing's printer settings key
}

void instalaFormsClientes()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("CdOpCel")] = cadastros::formDoMenu<TFCdOpCel>();
    forms[QStringLiteral("CadPais")] = cadastros::formDoMenu<TFCadPaises>();
    forms[QStringLiteral("Cad00018")] = cadastros::formDoMenu<TFCadClie>();
    // The client form's buttons open the other three modes of the selection.
    forms[QStringLiteral("CartaCli")].executa = [](shell::TMenuPrin &) { abreSelecaoClientes(0); };
}

} // namespace clientes
