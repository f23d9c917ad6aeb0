#include "clients/ListasClientes.h"

#include "shell/cadastro/NomePorCodigo.h"

#include <QHash>

namespace clientes {

namespace {

bool soBrancos(const QString &t)
{
    return t.trimmed().isEmpty();
}

// A whole small table read once: code -> description (trimmed codes, as the lookups compare).
QHash<QString, QString> tabela(db::Conexao &conexao, const QString &sql)
{
    QHash<QString, QString> h;
    for (const db::Linha &l : conexao.consultar(sql)) {
        const QString codigo = db::paraTexto(l.valor(0)).trimmed();
        if (!h.contains(codigo))
            h.insert(codigo, db::paraTexto(l.valor(1)).trimmed());
    }
    return h;
}

QString busca(const QHash<QString, QString> &h, const db::Linha &l, QStringView coluna)
{
    return h.value(l.texto(coluna).trimmed());
}

} // namespace

QString FFormataCgcCpf(const QString &documento, const QString &pessoaFJ)
{
    if (soBrancos(documento))
        return documento;
    const QString d = documento;
    if (pessoaFJ.trimmed() == u"F")
        return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString FFormataCep(const QString &cep)
{
    if (soBrancos(cep))
        return cep;
    return cep.mid(0, 5) + u'-' + cep.mid(5, 3);
}

QString FTextoTipoCliente(const db::Valor &tipo)
{
    static const char *const textos[] = {"ME",        "EPP", "MPR", "PRPP", "PR", "Opt. Crédito Resumido",
                                         "Iss Retido"};
    if (db::ehNulo(tipo))
        return {};
    const std::int64_t n = db::paraInteiro(tipo);
    return n >= 1 && n <= 7 ? QString::fromUtf8(textos[n - 1]) : QString();
}

ListaClientes FLeListaClientes(db::Conexao &conexao, const shell::Sessao &sessao,
                               const ConsultaSelecao &consulta)
{
    ListaClientes lista;
    lista.sistema = sessao.TituloSistema;
    if (const auto filial = shell::nomeCadastrado(conexao, shell::pesquisaFiliais(), sessao.CodEmpresaAtual))
        lista.empresa = filial->trimmed();

    const auto cidades = tabela(conexao, QStringLiteral("SELECT CODCIDADE, CIDADE FROM CIDADES"));
    const auto classes = tabela(conexao, QStringLiteral("SELECT CODCLASCLI, DESCRICAO FROM CLASCLI"));
    const auto segmentos = tabela(conexao, QStringLiteral("SELECT CODSEGMENTO, DESCRICAO FROM CADSEGM"));
    const auto vendedores = tabela(conexao, QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND"));
    const auto transportadoras = tabela(conexao, QStringLiteral("SELECT CODTRANSPT, NOME FROM TRANSPT"));
    const auto prazos = tabela(conexao, QStringLiteral("SELECT CODPRAZO, DESCRICAO FROM CONDPAG"));
    const auto tiposVenda = tabela(conexao, QStringLiteral("SELECT CODTVENDA, DESCRICAO FROM TIPOVENDA"));
    const auto rotas = tabela(conexao, QStringLiteral("SELECT CODROTA, NOMEROTA FROM ROTAS"));
    const auto grupos = tabela(conexao, QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD"));

    const db::Resultado r = FAbreSelecao(conexao, consulta);
    lista.clientes.reserve(std::size_t(r.quantidade()));
    for (const db::Linha &l : r) {
        ClienteListado c(l);
        c.cidade = busca(cidades, l, u"CODCIDADE");
        c.cidadeCob = busca(cidades, l, u"CODCIDADECOB");
        c.cidadeEnt = busca(cidades, l, u"CODCIDADEENT");
        c.status = busca(classes, l, u"CODCLASCLI");
        c.segmento = busca(segmentos, l, u"CODSEGMENTO");
        c.vendedor = busca(vendedores, l, u"CODVENDEND1");
        c.transportadora = busca(transportadoras, l, u"CODTRANSPT");
        c.prazo = busca(prazos, l, u"CODPRAZO");
        c.tipoVenda = busca(tiposVenda, l, u"TIPOVENDA");
        c.rota = busca(rotas, l, u"CODROTA");
        for (const QString &g : l.texto(u"GRUPOSPRODUTO").split(u'/', Qt::SkipEmptyParts))
            if (!soBrancos(g))
                c.grupos += grupos.value(g.trimmed()) + u'/';
        c.cgcCpf = FFormataCgcCpf(l.texto(u"CGCCPF"), l.texto(u"PESSOA_FJ"));
        c.cep = FFormataCep(l.texto(u"CEP"));
        c.cepCob = FFormataCep(l.texto(u"CEPCOB"));
        c.cepEnt = FFormataCep(l.texto(u"CEPENT"));
        c.tipoCliente = FTextoTipoCliente(l.valor(u"TIPOCLIENTE"));
        lista.clientes.push_back(std::move(c));
    }
    lista.total = QStringLiteral("Total de registros ..: %1").arg(lista.clientes.size());
    return lista;
}

} // namespace clientes
