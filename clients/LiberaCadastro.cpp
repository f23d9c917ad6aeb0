#include "clients/LiberaCadastro.h"

#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace clientes {

namespace {

const QString kNaoCadastrado = shell::kMsgClienteNaoCadastradoEspaco;

// The whole row of a table by client code, as the integration row packs it.
std::vector<shell::CampoIntegracao> linha(db::Conexao &conexao, const QString &tabela, const QString &codigo)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM %1 WHERE CODCLIENTE = :PC").arg(tabela),
                          {{QStringLiteral("PC"), codigo}});
    std::vector<shell::CampoIntegracao> campos;
    if (r.vazio())
        return campos;
    for (int i = 0; i < r.primeira().quantidade(); ++i)
        campos.push_back({r.primeira().valor(i), false});
    return campos;
}

void integra(db::Conexao &conexao, const shell::Sessao &sessao, const QString &tabela, const QString &nome,
             const QString &codigo, const QString &acao)
{
    if (sessao.UsarIntegracao)
        shell::PGravaMvInteg(conexao, nome, codigo, acao, linha(conexao, tabela, codigo), nome);
}

QString mensagemDaExcecao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromStdString(e.what());
}

} // namespace

std::optional<ClienteLiberacao> FLeClienteLiberacao(db::Conexao &conexao, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    ClienteLiberacao l;
    l.codCliente = shell::FZeroEsquerda(codigo, 8);
    const db::Resultado c =
        conexao.consultar(QStringLiteral("SELECT NOME, CLIBLOQUEADO FROM CLIENTE WHERE CODCLIENTE = :PC"),
                          {{QStringLiteral("PC"), l.codCliente}});
    if (c.vazio())
        return std::nullopt;
    l.nome = c.primeira().texto(u"NOME");
    l.bloqueado = c.primeira().texto(u"CLIBLOQUEADO").trimmed() == u"S";
    const db::Resultado comp = conexao.consultar(
        QStringLiteral("SELECT REFBANCARIAS, REFCOMERCIAIS FROM COMPCLIE WHERE CODCLIENTE = :PC"),
        {{QStringLiteral("PC"), l.codCliente}});
    if (!comp.vazio()) {
        l.refBancarias = comp.primeira().texto(u"REFBANCARIAS");
        l.refComerciais = comp.primeira().texto(u"REFCOMERCIAIS");
    }
    return l;
}

void PGravaLiberacao(db::Conexao &conexao, const shell::Sessao &sessao, const ClienteLiberacao &liberacao)
{
    const QString codigo =
        liberacao.codCliente.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(liberacao.codCliente, 8);
    if (codigo.isEmpty() || !FLeClienteLiberacao(conexao, codigo))
        throw shell::ErroNegocio(kNaoCadastrado);
    db::Transacao t(conexao);
    try {
        conexao.executar(
            QStringLiteral("UPDATE CLIENTE SET CLIBLOQUEADO = :PB WHERE CODCLIENTE = :PC"),
            {{QStringLiteral("PB"), liberacao.bloqueado ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("PC"), codigo}});
        integra(conexao, sessao, QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), codigo,
                QStringLiteral("A"));
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM COMPCLIE WHERE CODCLIENTE = :PC"),
                           {{QStringLiteral("PC"), codigo}})
                .vazio()) {
            conexao.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE) VALUES (:PC)"),
                             {{QStringLiteral("PC"), codigo}});
            integra(conexao, sessao, QStringLiteral("COMPCLIE"), QStringLiteral("CompClie"), codigo,
                    QStringLiteral("I"));
        }
        const QDate data = sessao.dataMovimento();
        conexao.executar(
            QStringLiteral("UPDATE COMPCLIE SET REFCOMERCIAIS = :PCOM, REFBANCARIAS = :PBAN, USUARIO = "
                           ":PUSU, DATA_LIB = :PDATA WHERE CODCLIENTE = :PC"),
            {{QStringLiteral("PCOM"), liberacao.refComerciais},
             {QStringLiteral("PBAN"), liberacao.refBancarias},
             {QStringLiteral("PUSU"), sessao.UsuarioAtual.left(10)},
             {QStringLiteral("PDATA"), data.isValid() ? db::Valor(data) : db::Nulo},
             {QStringLiteral("PC"), codigo}});
        if (shell::FUsarLog(conexao))
            shell::PGravaMovLog(conexao, sessao, QStringLiteral("LIBERCAD"), codigo, QStringLiteral("C"));
        // Always "I", also for a complement that existed: the receiving side replaces its row.
        integra(conexao, sessao, QStringLiteral("COMPCLIE"), QStringLiteral("CompClie"), codigo,
                QStringLiteral("I"));
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a liberação do cliente:\r") +
                                 mensagemDaExcecao(e));
    }
}

} // namespace clientes
