#include "shell/inicio/TrocaEmpresa.h"

#include "shell/nucleo/Mensagens.h"

namespace shell {

ResultadoTrocaEmpresa PTrocaEmpresa(const QString &legenda, int janelasAbertas, const db::Resultado &filiais,
                                    Globais &g)
{
    const QString codigo = QString(legenda).remove(QLatin1Char('&')).left(2);
    if (codigo == g.CodEmpresaAtual)
        return ResultadoTrocaEmpresa::Mesma;
    if (janelasAbertas > 0) {
        mostraMensagem(
            TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral(
                "Para trocar de empresa você tem que fechar todas as janelas abertas no sistema!"));
        return ResultadoTrocaEmpresa::Recusada;
    }
    g.CodEmpresaAtual = codigo;
    g.NomeFilialAtual.clear();
    g.UFFilialAtual.clear();
    for (const db::Linha &f : filiais)
        if (f.texto(u"CODEMPRESA") == codigo) {
            g.NomeFilialAtual = f.texto(u"NOMEEMPRESA");
            g.UFFilialAtual = f.texto(u"ESTADO");
            break;
        }
    return ResultadoTrocaEmpresa::Trocada;
}

} // namespace shell
