#include "shell/inicio/TrocaEmpresa.h"

namespace shell {

TrocaFilial PTrocaEmpresa(const QString &legenda, int janelasAbertas, const db::Resultado &filiais,
                          Sessao sessao)
{
    TrocaFilial troca;
    const QString codigo = QString(legenda).remove(QLatin1Char('&')).left(2);
    if (codigo == sessao.CodEmpresaAtual) {
        troca.sessao = std::move(sessao);
        return troca;
    }
    if (janelasAbertas > 0) {
        troca.resultado = ResultadoTrocaEmpresa::Recusada;
        troca.recusa =
            Recusa::de(QStringLiteral(
                           "Para trocar de empresa você tem que fechar todas as janelas abertas no sistema!"))
                .comTitulo(QStringLiteral("Aviso"));
        troca.sessao = std::move(sessao);
        return troca;
    }
    sessao.CodEmpresaAtual = codigo;
    sessao.NomeFilialAtual.clear();
    sessao.UFFilialAtual.clear();
    for (const db::Linha &f : filiais)
        if (f.texto(u"CODEMPRESA") == codigo) {
            sessao.NomeFilialAtual = f.texto(u"NOMEEMPRESA");
            sessao.UFFilialAtual = f.texto(u"ESTADO");
            break;
        }
    troca.resultado = ResultadoTrocaEmpresa::Trocada;
    troca.sessao = std::move(sessao);
    return troca;
}

} // namespace shell
