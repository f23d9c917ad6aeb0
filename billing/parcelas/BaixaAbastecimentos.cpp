#include "billing/parcelas/BaixaAbastecimentos.h"

#include "billing/parcelas/MensagensParcelas.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/AbastecimentosPendentes.h"

namespace faturamento {

namespace {

NotaDaBaixa recusaNota(const QString &texto)
{
    NotaDaBaixa r;
    r.texto = texto;
    r.campo = QStringLiteral("NumNF");
    r.tipo = shell::TipoMensagem::Informacao;
    r.titulo = QStringLiteral("Informação");
    r.limpaCampo = true;
    return r;
}

} // namespace

NotaDaBaixa FValidaNotaBaixa(db::Conexao &conexao, const QString &empresa, const QString &digitado,
                             bool serieD)
{
    if (digitado.trimmed().isEmpty())
        return recusaNota(kMsgNotaBaixaEmBranco);
    NotaDaBaixa nota;
    nota.numNf = shell::FZeroEsquerda(digitado, 8);
    nota.serie = serieD ? QStringLiteral("D") : QStringLiteral("U");
    const bool existe =
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM NFSAIDC WHERE CODEMPRESA = :E "
                                       "AND NUMNF = :N AND SERIE = :S"),
                        {{QStringLiteral("E"), empresa},
                         {QStringLiteral("N"), nota.numNf},
                         {QStringLiteral("S"), nota.serie}})
             .vazio();
    if (!existe) {
        NotaDaBaixa r = recusaNota(kMsgNotaBaixaNaoEncontrada);
        r.numNf = nota.numNf;
        r.serie = nota.serie;
        return r;
    }
    return nota;
}

void PBaixaAbastecimentos(db::Conexao &conexao, const QString &empresa, const QString &numNf,
                          const QString &serie, const TColMvAbastecimento &fills)
{
    shell::PExecutaUnidade(
        conexao,
        [&] {
            for (int i = 0; i < fills.count(); ++i) {
                const TMvAbastecimento &a = fills.FRetornaItem(i);
                const int marcados = posto::PMarcaAbastecimentosFaturados(
                    conexao, {{a.FRetornaData(), a.FRetornaHora(), a.FRetornaCodBico(), {}}}, numNf, serie,
                    empresa);
                if (marcados == 0)
                    throw shell::ErroNegocio(kMsgAbastecimentoJaFaturado.arg(
                        a.FRetornaData().toString(QStringLiteral("dd/MM/yyyy")), a.FRetornaHora(),
                        a.FRetornaCodBico()));
            }
        },
        [](const QString &motivo) { return kMsgErroBaixaAbastecimentos + motivo; });
}

} // namespace faturamento
