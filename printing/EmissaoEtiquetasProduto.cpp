#include "printing/EmissaoEtiquetasProduto.h"

#include "printing/LayoutEtiquetas.h"
#include "shell/ErroNegocio.h"
#include "shell/Funcoes.h"
#include "shell/db/Conexao.h"

namespace impressao {

namespace {
ProdutoEtiqueta produtoDaLinha(const db::Linha &l)
{
    return {l.texto(u"CODPROD").trimmed(), l.texto(u"DESCRICAO").trimmed(),
            l.texto(u"UNIDADESAIDA").trimmed()};
}
} // namespace

std::vector<ProdutoEtiqueta> FAbreProdutos(db::Conexao &conexao, const FiltroEtiquetaProduto &f)
{
    const QStringList colunas = colunasDisponiveis(conexao, QStringLiteral("PRODUTO"), QString());
    QString sql = QStringLiteral("SELECT CODPROD, DESCRICAO, UNIDADESAIDA FROM PRODUTO ");
    std::vector<std::pair<QString, QString>> valores;
    if (f.numerica) {
        sql += QStringLiteral("WHERE (PRODUTO.CODPROD BETWEEN :PCODINI AND :PCODFIM) ");
        valores.emplace_back(QStringLiteral("PCODINI"), f.inicio.isEmpty()
                                                            ? QStringLiteral("000001")
                                                            : shell::FZeroEsquerda(f.inicio, 6));
        valores.emplace_back(QStringLiteral("PCODFIM"),
                             f.fim.isEmpty() ? QStringLiteral("999999") : shell::FZeroEsquerda(f.fim, 6));
    } else {
        sql += QStringLiteral("WHERE PRODUTO.DESCRICAO BETWEEN :PCLIENTEINI AND :PCLIENTEFIM ");
        valores.emplace_back(QStringLiteral("PCLIENTEINI"),
                             f.inicio.isEmpty() ? QStringLiteral("A") : f.inicio);
        valores.emplace_back(QStringLiteral("PCLIENTEFIM"),
                             f.fim.isEmpty() ? QStringLiteral("ZZZ") : f.fim + QStringLiteral("ZZZ"));
    }
    const struct
    {
        const QString &valor;
        const char *coluna, *parametro;
        int largura;
    } filtros[] = {{f.grupo, "CODGRUPO", "PCODGRUPO", 3},
                   {f.subGrupo, "CODSUBGRUPO", "PCODSUBGRUPO", 3},
                   {f.fabricante, "CODFABRIC", "PCODFABRIC", 5},
                   {f.fornecedor, "PRINCIPALFORNEC", "PCODFORNEC", 6},
                   {f.local, "CODLOCAL", "PCODLOCAL", 8}};
    for (const auto &x : filtros) {
        if (x.valor.trimmed().isEmpty())
            continue;
        const QString coluna = QString::fromLatin1(x.coluna);
        if (!colunas.contains(coluna))
            throw shell::ErroNegocio(QStringLiteral("O filtro por %1 não está disponível.").arg(coluna));
        sql += QStringLiteral("AND (PRODUTO.%1 = :%2) ").arg(coluna, QString::fromLatin1(x.parametro));
        valores.emplace_back(QString::fromLatin1(x.parametro),
                             shell::FZeroEsquerda(x.valor.trimmed(), x.largura));
    }
    sql += f.numerica ? QStringLiteral("ORDER BY PRODUTO.CODPROD")
                      : QStringLiteral("ORDER BY PRODUTO.DESCRICAO");
    db::Comando cmd = conexao.preparar(sql);
    for (const auto &[nome, valor] : valores)
        cmd.bind(nome, valor);
    std::vector<ProdutoEtiqueta> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back(produtoDaLinha(l));
    return r;
}

ValidacaoProduto FValidaProdutoGrade(db::Conexao &conexao, const QString &codigo)
{
    ValidacaoProduto v;
    const QString cod = shell::FZeroEsquerda(codigo.trimmed(), 6);
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), cod}});
    if (r.vazio()) {
        v.mensagem = QStringLiteral("Código não cadastrado!");
        return v;
    }
    const db::Linha &l = r.primeira();
    const auto coluna = [&](const char16_t *nome) {
        return l.colunas().indice(nome) >= 0 ? l.texto(nome).trimmed() : QString();
    };
    if (coluna(u"ATIVO") == QLatin1String("N")) {
        v.mensagem = QStringLiteral("Produto desativado!");
        return v;
    }
    if (coluna(u"PRODBLOQUEADO") == QLatin1String("S")) {
        v.mensagem = QStringLiteral("Produto bloqueado para venda!");
        return v;
    }
    v.produto = produtoDaLinha(l);
    return v;
}

QString validaQuantidadeEtiquetas(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return QStringLiteral("Quantidade não pode ficar em branco!");
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return QStringLiteral("Quantidade deve ser maior que zero!");
    return QString();
}

} // namespace impressao
