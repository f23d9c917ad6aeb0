#include "Mudancas.h"

#include "shell/db/Resultado.h"
#include "shell/financeiro/Auditoria.h"

namespace posto {

void registraMudancaPosto(db::Conexao &conexao, const shell::Sessao &sessao, const ChavesMudanca &chaves,
                          const QString &acao, const std::vector<shell::CampoIntegracao> &campos,
                          const QString &origem)
{
    if (sessao.UsarIntegracao)
        shell::PGravaMvInteg(conexao, chaves.tabelaInteg, chaves.chaveInteg, acao, campos, origem);
    if (shell::FUsarLog(conexao))
        shell::PGravaMovLog(conexao, sessao, chaves.tabelaLog, chaves.chaveLog, acao);
}

std::vector<shell::CampoIntegracao> FCamposDaLinha(const db::Linha &linha)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < linha.quantidade(); ++i)
        campos.push_back({linha.valor(i)});
    return campos;
}

Registros FRegistros(db::Conexao &conexao, shell::Sessao sessao)
{
    return {shell::FUsarLog(conexao), sessao.UsarIntegracao, std::move(sessao)};
}

void registraLinhaPosto(db::Conexao &conexao, const Registros &r, const QString &tabela,
                        const QStringList &chave, const QString &acao, const QString &sqlLinha,
                        const ParametrosSql &parametros)
{
    if (r.integ) {
        std::vector<shell::CampoIntegracao> campos;
        if (!sqlLinha.isEmpty()) {
            db::Comando comando = conexao.preparar(sqlLinha);
            for (const auto &[nome, valor] : parametros)
                if (comando.temParametro(nome))
                    comando.bind(nome, valor);
            const db::Resultado linha = comando.executar();
            if (!linha.vazio())
                campos = FCamposDaLinha(linha.primeira());
        }
        shell::PGravaMvInteg(conexao, tabela, chave.join(QLatin1Char(';')), acao, campos, tabela);
    }
    if (r.log)
        shell::PGravaMovLog(conexao, r.sessao, tabela, chave.join(QString()), acao);
}

void registraLinhaPosto(db::Conexao &conexao, const Registros &r, const QString &tabela,
                        const QStringList &chave, const QString &acao,
                        const std::function<db::Resultado()> &leLinha)
{
    if (r.integ) {
        const db::Resultado linha = leLinha();
        shell::PGravaMvInteg(
            conexao, tabela, chave.join(QLatin1Char(';')), acao,
            linha.vazio() ? std::vector<shell::CampoIntegracao>{} : FCamposDaLinha(linha.primeira()), tabela);
    }
    if (r.log)
        shell::PGravaMovLog(conexao, r.sessao, tabela, chave.join(QString()), acao);
}

} // namespace posto
