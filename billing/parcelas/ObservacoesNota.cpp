#include "billing/parcelas/ObservacoesNota.h"

#include "billing/parcelas/MensagensParcelas.h"
#include "shell/db/Transacoes.h"

namespace faturamento {

namespace {

QString textoDaFilial(db::Conexao &conexao, const QString &codEmpresa, const char *coluna)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT %1 FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA").arg(QLatin1String(coluna)),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna));
}

} // namespace

ObservacoesNota FLeObservacoesNota(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 OBSERVACAONF, DADOSADICNF FROM PARAFAT"));
    if (r.vazio())
        return {};
    return {r.primeira().texto(u"OBSERVACAONF"), r.primeira().texto(u"DADOSADICNF")};
}

shell::Recusa FConfereObservacoesNota(const ObservacoesNota &o)
{
    if (o.observacao.size() > kTamanhoTextoNota)
        return shell::Recusa::de(kMsgTextoObservacaoLongo.arg(kTamanhoTextoNota),
                                 QStringLiteral("Observacao"));
    if (o.dadosAdicionais.size() > kTamanhoTextoNota)
        return shell::Recusa::de(kMsgTextoDadosAdicLongo.arg(kTamanhoTextoNota), QStringLiteral("DadosAdic"));
    return {};
}

void PGravaObservacoesNota(db::Conexao &conexao, const ObservacoesNota &o)
{
    conexao.executar(
        QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = :POBSERVACAONF, DADOSADICNF = :PDADOSADICNF"),
        {{QStringLiteral("POBSERVACAONF"), o.observacao},
         {QStringLiteral("PDADOSADICNF"), o.dadosAdicionais}});
}

QString FTextoBaseObservacao(db::Conexao &conexao, const QString &codEmpresa)
{
    const QString filial = textoDaFilial(conexao, codEmpresa, "OBSERVACAONF");
    if (!filial.trimmed().isEmpty())
        return filial;
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARAFAT"), QStringLiteral("OBSERVACAONF")))
        return {};
    return shell::FValorParametro(conexao, "PARAFAT", "OBSERVACAONF");
}

QString FTextoBaseDadosAdic(db::Conexao &conexao, const QString &codEmpresa)
{
    const QString filial = textoDaFilial(conexao, codEmpresa, "DADOSADICNF");
    if (!filial.trimmed().isEmpty())
        return filial;
    return shell::FValorParametro(conexao, "PARAFAT", "DADOSADICNF");
}

} // namespace faturamento
