#include "clients/FotosCliente.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QFileInfo>

namespace clientes {

namespace {

QString codigo(const QString &cod)
{
    return shell::FZeroEsquerda(cod.trimmed(), 8);
}

} // namespace

std::vector<FotoCliente> FFotosCliente(db::Conexao &conexao, const QString &codCliente)
{
    std::vector<FotoCliente> fotos;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODCLIENTE, SEQUENCIA, FOTO FROM FOTOCLIENTE WHERE CODCLIENTE = :PCODCLIENTE "
                       "ORDER BY SEQUENCIA"),
        {{QStringLiteral("PCODCLIENTE"), codigo(codCliente)}});
    for (const db::Linha &l : r)
        fotos.push_back({l.texto(u"CODCLIENTE").trimmed(), int(l.inteiro(u"SEQUENCIA")), l.bytes(u"FOTO")});
    return fotos;
}

int PIncluiFotoCliente(db::Conexao &conexao, const QString &codCliente, const QByteArray &foto)
{
    const QString cod = codigo(codCliente);
    for (int tentativa = 0;; ++tentativa) {
        db::Transacao t(conexao);
        try {
            const db::Resultado r = conexao.consultar(
                QStringLiteral("SELECT MAX(SEQUENCIA) AS N FROM FOTOCLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                {{QStringLiteral("PCODCLIENTE"), cod}});
            const int sequencia = int(r.primeira().inteiro(u"N")) + 1;
            conexao.executar(QStringLiteral("INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES "
                                            "(:PCODCLIENTE, :PSEQUENCIA, :PFOTO)"),
                             {{QStringLiteral("PCODCLIENTE"), cod},
                              {QStringLiteral("PSEQUENCIA"), std::int64_t(sequencia)},
                              {QStringLiteral("PFOTO"), foto}});
            t.confirmar();
            return sequencia;
        } catch (const db::ErroChaveDuplicada &e) {
            t.desfazer();
            // Another workstation stored that number first: the next one.
            if (tentativa >= 20)
                throw shell::ErroNegocio(QStringLiteral("Erro ao gravar a foto do cliente:\r") +
                                         QString::fromUtf8(e.what()));
        } catch (const std::exception &e) {
            t.desfazer();
            throw shell::ErroNegocio(QStringLiteral("Erro ao gravar a foto do cliente:\r") +
                                     QString::fromUtf8(e.what()));
        }
    }
}

void PExcluiFotoCliente(db::Conexao &conexao, const QString &codCliente, int sequencia)
{
    db::Transacao t(conexao);
    try {
        conexao.executar(
            QStringLiteral(
                "DELETE FROM FOTOCLIENTE WHERE CODCLIENTE = :PCODCLIENTE AND SEQUENCIA = :PSEQUENCIA"),
            {{QStringLiteral("PCODCLIENTE"), codigo(codCliente)},
             {QStringLiteral("PSEQUENCIA"), std::int64_t(sequencia)}});
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao excluir a foto do cliente:\r") +
                                 QString::fromUtf8(e.what()));
    }
}

bool FExtensaoFotoValida(const QString &arquivo)
{
    const QString sufixo = QFileInfo(arquivo).suffix();
    return !sufixo.isEmpty() && FiltroFotos.toUpper().contains(u'.' + sufixo.toUpper());
}

} // namespace clientes
