#include "ConfiguracaoEntrada.h"

#include "shell/nucleo/Mensagens.h"

namespace compras {

namespace {

AbreConfiguracaoEntrada &configuracao()
{
    static AbreConfiguracaoEntrada f;
    return f;
}

} // namespace

void instalaConfiguracaoEntrada(AbreConfiguracaoEntrada abre)
{
    configuracao() = std::move(abre);
}

void BtConfigurarClick(QWidget *dono, db::Conexao &conexao)
{
    if (!configuracao()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("A configuração da entrada de produtos não está instalada."));
        return;
    }
    configuracao()(dono, conexao);
}

} // namespace compras
