#include "clients/AcessoCliente.h"

namespace clientes {

std::optional<DadosCliente> leCliente(db::Conexao &conexao, const QString &codCliente)
{
    if (codCliente.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODCLIENTE, NOME, CGCCPF, ATIVO, CLIBLOQUEADO, LIMITECREDITO, DT_VALCAD "
                       "FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return DadosCliente{l.texto(u"CODCLIENTE"), l.texto(u"NOME"),         l.texto(u"CGCCPF"),
                        l.texto(u"ATIVO"),      l.texto(u"CLIBLOQUEADO"), l.decimal(u"LIMITECREDITO"),
                        l.data(u"DT_VALCAD")};
}

db::Resultado registroCliente(db::Conexao &conexao, const QString &codCliente)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                             {{QStringLiteral("PCODCLIENTE"), codCliente}});
}

QString cidadeCliente(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CI.CIDADE FROM CLIENTE C INNER JOIN CIDADES CI ON "
                                         "CI.CODCIDADE = C.CODCIDADE WHERE C.CODCLIENTE = :PCODCLIENTE"),
                          {{QStringLiteral("PCODCLIENTE"), codCliente}});
    return r.vazio() ? QString() : r.primeira().texto(u"CIDADE");
}

db::Resultado enderecoCliente(db::Conexao &conexao, const QString &codCliente, bool entrega)
{
    // The suffix is one of two constants, never a typed text.
    const QString sufixo = entrega ? QStringLiteral("ENT") : QString();
    return conexao.consultar(
        QStringLiteral("SELECT C.CODCLIENTE, C.NOME, C.CODROTA, C.ENDERECO%1 AS ENDERECO, C.BAIRRO%1 AS "
                       "BAIRRO, C.CEP%1 AS CEP, C.ESTADO%1 AS ESTADO, C.CODCIDADE%1 AS CODCIDADE, "
                       "R.NOMEROTA FROM CLIENTE C LEFT OUTER JOIN ROTAS R ON C.CODROTA = R.CODROTA WHERE "
                       "C.CODCLIENTE = :PCODCLIENTE")
            .arg(sufixo),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
}

void ligaFornecedorAoCliente(db::Conexao &conexao, const QString &codCliente, const QString &codFornec)
{
    conexao.executar(QStringLiteral("UPDATE CLIENTE SET CODFORNEC = :PF WHERE CODCLIENTE = :PC"),
                     {{QStringLiteral("PF"), codFornec}, {QStringLiteral("PC"), codCliente}});
}

QString clienteDoFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODFORNEC = :PF ORDER BY CODCLIENTE"),
        {{QStringLiteral("PF"), codFornec}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODCLIENTE").trimmed();
}

} // namespace clientes
