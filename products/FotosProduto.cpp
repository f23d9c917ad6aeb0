#include "FotosProduto.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"

namespace produtos {

std::optional<QString> FDescricaoProdutoFoto(db::Conexao &conexao, const QString &codProd)
{
    return shell::nomeCadastrado(conexao, shell::pesquisaProdutos(), codProd);
}

QByteArray FLeFotoProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FOTO FROM PRODIMG WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? QByteArray() : r.primeira().bytes(u"FOTO");
}

void PGravaFotoProduto(db::Conexao &conexao, const QString &codProd, const QByteArray &foto)
{
    db::Transacao t(conexao);
    try {
        conexao.executar(QStringLiteral("DELETE FROM PRODIMG WHERE CODPROD = :PCODPROD"),
                         {{QStringLiteral("PCODPROD"), codProd}});
        if (!foto.isEmpty())
            conexao.executar(QStringLiteral("INSERT INTO PRODIMG (CODPROD, FOTO) VALUES (:PCODPROD, :PFOTO)"),
                             {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PFOTO"), foto}});
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar a imagem do produto:\rMotivo: ") +
                                 QString::fromUtf8(e.what()));
    }
}

void AtualizaProdImg(db::Conexao &conexao, const QString &codProd)
{
    conexao.executar(QStringLiteral("DELETE FROM PRODIMG WHERE CODPROD = :PCODPROD"),
                     {{QStringLiteral("PCODPROD"), codProd}});
}

} // namespace produtos
