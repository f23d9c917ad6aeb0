#include "RelatoriosTexto.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/cadastro/Agenda.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Agenda.h"
#include "shell/ui/MostraRecusa.h"

namespace impressao {

namespace {

// The connection is asked for only after the prompt, so a cancelled prompt needs none.
bool executa(const QString &relatorio, const std::function<db::Conexao *()> &leConexao,
             const std::function<void(TPrintFast &)> &prepara, const std::function<void(TPrintFast &)> &corpo,
             bool paginaFinal)
{
    TTelaImp *tela = TelaImp();
    tela->Relatorio = relatorio;
    tela->exec();
    const QString opcao = estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C"))
        return false;
    db::Conexao *conexao = leConexao();
    if (!conexao)
        throw shell::ErroNegocio(QStringLiteral("Conexão com o banco de dados não está aberta."));
    TPrintFast pf;
    pf.Preview = opcao == QLatin1String("V");
    if (prepara)
        prepara(pf);
    if (!PConfiguraImpressora(pf, relatorio, *conexao, shell::sessaoAtual(), estadoImpressao())) {
        mostraAvisosImpressao(pf);
        return false;
    }
    try {
        corpo(pf);
        if (paginaFinal)
            pf.PNovaPagina();
        pf.PFinaliza();
    } catch (...) {
        // What the start had to say comes before the failure the caller shows.
        mostraAvisosImpressao(pf);
        throw;
    }
    mostraAvisosImpressao(pf);
    return true;
}

} // namespace

void mostraAvisosImpressao(TPrintFast &pf)
{
    shell::mostraAvisos(pf.tomaAvisos());
}

bool FExecutaRelatorioTexto(const QString &relatorio, const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal)
{
    return executa(
        relatorio, [] { return conexaoImpressao() ? conexaoImpressao()() : nullptr; }, prepara, corpo,
        paginaFinal);
}

bool FExecutaRelatorioTexto(db::Conexao &conexao, const QString &relatorio,
                            const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal)
{
    return executa(
        relatorio, [&conexao] { return &conexao; }, prepara, corpo, paginaFinal);
}

void instalaRelatoriosShell()
{
    shell::impressoraListaCadastro() = [](const shell::PedidoLista &p) {
        return FExecutaRelatorioTexto(
            p.opcaoMenu, [&](TPrintFast &pf) { PPreparaListaCadastro(pf, p); },
            [&](TPrintFast &pf) { PEscreveListaCadastro(pf, p); });
    };
    shell::impressoraAgenda() = [](const std::vector<shell::LinhaImpressaoAgenda> &linhas,
                                   const QString &form) {
        return FExecutaRelatorioTexto(
            form,
            [](TPrintFast &pf) {
                pf.PageHeader = false;
                pf.PageWidth = 108;
            },
            [&](TPrintFast &pf) {
                for (const shell::LinhaImpressaoAgenda &l : linhas) {
                    const QByteArray atributo = l.atributo == QLatin1String("ExpandidoLiga") ? ExpandidoLiga
                                                : l.atributo == QLatin1String("ExpandidoDesliga")
                                                    ? ExpandidoDesliga
                                                    : QByteArray();
                    pf.PEscreve(atributo, l.texto, l.coluna, l.fimDeLinha);
                    if (l.quebraPagina)
                        pf.PNovaPagina();
                }
            },
            false);
    };
}

} // namespace impressao
