#include "ChecagensEntrega.h"

#include "shell/nucleo/MensagensComuns.h"

namespace entregas {

namespace {

QString confere(db::Conexao &conexao, QString &codigo, int largura, const QString &sql, const QString &recusa)
{
    codigo = codigo.trimmed();
    if (codigo.isEmpty())
        return {};
    codigo = codigo.rightJustified(largura, QLatin1Char('0'));
    if (codigo.size() <= largura && !conexao.consultar(sql, {{QStringLiteral("PCODIGO"), codigo}}).vazio())
        return {};
    codigo.clear();
    return recusa;
}

} // namespace

QString FValidaRota(db::Conexao &conexao, QString &codRota)
{
    return confere(conexao, codRota, 5, QStringLiteral("SELECT CODROTA FROM ROTAS WHERE CODROTA = :PCODIGO"),
                   shell::kMsgRotaNaoCadastrada);
}

QString FValidaFilial(db::Conexao &conexao, QString &codEmpresa)
{
    return confere(conexao, codEmpresa, 2,
                   QStringLiteral("SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA = :PCODIGO"),
                   QStringLiteral("Código de empresa não Cadastrado !"));
}

} // namespace entregas
