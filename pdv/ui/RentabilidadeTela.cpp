#include "RentabilidadeTela.h"

#include "pdv/ui/GridRen.h"
#include "security/Alcada.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>

namespace pdv {

CalculoRentabilidade &calculoRentabilidade()
{
    static CalculoRentabilidade c;
    return c;
}

bool FLiberaRentabilidade(QWidget *pai, db::Conexao &conexao, const QString &usuario,
                          const std::function<bool()> &libera)
{
    bool liberado = seguranca::FCredenciaisDoUsuario(conexao, usuario).ehGerente();
    if (!liberado) {
        if (libera) {
            liberado = libera();
        } else {
            seguranca::TFSenhaLiberacao senha(conexao, pai);
            senha.exec();
            liberado = senha.Autorizado;
        }
    }
    if (!liberado)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              kMsgRentabilidadeNaoGerente);
    return liberado;
}

std::optional<Decimal> PCalculaRentabilidade(QWidget *pai, db::Conexao &conexao, const QString &botao,
                                             const PedidoRentabilidadeTela &pedido, bool mostrar)
{
    const CalculoRentabilidade &calc = calculoRentabilidade();
    const BotaoRentabilidade b = FBotaoRentabilidade(botao);
    if (!calc.instalado() || b == BotaoRentabilidade::Outro)
        return std::nullopt;
    const CustosRentabilidade custos = calc.custos(conexao);
    std::optional<ResultadoRentabilidade> r;
    if (b == BotaoRentabilidade::Pedido)
        r = calc.pedidoGravado(conexao, pedido.codPedido, custos, pedido.valorTroca);
    else if (pedido.estado)
        r = calc.encerramento(conexao, *pedido.estado, pedido.venda, custos);
    if (!r)
        return std::nullopt;
    if (mostrar)
        TFGridRen::FMostra(FMontaGradeRentabilidade(*r, custos.percRentDesejado), pai);
    return r->RentabilidadeOperacionalVenda;
}

} // namespace pdv
