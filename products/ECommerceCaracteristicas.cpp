#include "products/ECommerceCaracteristicas.h"

#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

#include <functional>

namespace produtos {

namespace {

const QString kListagem = QStringLiteral(
    "SELECT C.CODCARACTEGRUPO, C.CODGRUPO, C.NOMECARACTE, C.DESCCARACTE, C.OBRIGATORIO, C.ATIVO, "
    "P.CODPROD, D.CODDADOCARACTEGRUPO, D.DESCRICAO, D.ATIVO AS DADOATIVO, "
    "IIF(D.CODPROD IS NULL, 'N', 'S') AS TEMDADOS "
    "FROM PRODUTO P JOIN ECOM_CARACTGRUPO C ON C.CODGRUPO = %1 "
    "LEFT JOIN ECOM_DADOSCARACTGRUPO D ON D.CODCARACTEGRUPO = C.CODCARACTEGRUPO AND D.CODPROD = P.CODPROD "
    "WHERE P.CODPROD = :PCODPROD ");

QString sim(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

void leCaracteristica(const db::Linha &l, TEComCaracteGrupo &c)
{
    c.CodCaracteGrupo = l.texto(u"CODCARACTEGRUPO").trimmed();
    c.CodGrupo = l.texto(u"CODGRUPO").trimmed();
    c.NomeCaracte = l.texto(u"NOMECARACTE");
    c.DescCaracte = l.texto(u"DESCCARACTE");
    c.Obrigatorio = l.texto(u"OBRIGATORIO") == u"S";
    c.Ativo = l.texto(u"ATIVO") == u"S";
}

void leDado(const db::Linha &l, TEComDadoCaracteGrupo &d)
{
    leCaracteristica(l, d.CaracteGrupo);
    d.CodCaracteGrupo = d.CaracteGrupo.CodCaracteGrupo;
    d.CodDadoCaracteGrupo = l.texto(u"CODDADOCARACTEGRUPO").trimmed();
    d.CodProd = l.texto(u"CODPROD").trimmed();
    d.Descricao = l.texto(u"DESCRICAO");
    d.TemDados = l.texto(u"TEMDADOS") == u"S";
    // A mandatory characteristic the product has no value of yet starts active.
    d.Ativo = d.TemDados ? l.texto(u"DADOATIVO") == u"S" : d.CaracteGrupo.Obrigatorio;
}

// Runs `corpo`, turning any failure into ErroNegocio prefixo + its own message.
template <typename F> auto comPrefixo(const QString &prefixo, F &&corpo)
{
    try {
        return corpo();
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(prefixo + e.texto());
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(prefixo + e.mensagem());
    }
}

void lista(db::Conexao &c, const QString &sql, db::ListaParametros parametros, bool incluirTodos,
           TListaEComDadoCaracteGrupo &destino)
{
    destino.PLimpa();
    for (const db::Linha &l : c.consultar(sql, parametros)) {
        TEComDadoCaracteGrupo d;
        leDado(l, d);
        if (d.TemDados || d.CaracteGrupo.Obrigatorio || incluirTodos)
            destino.PAdiciona(std::move(d));
    }
}

} // namespace

TEComDadoCaracteGrupo &TListaEComDadoCaracteGrupo::PAdiciona(TEComDadoCaracteGrupo dado)
{
    m_dados.push_back(std::make_unique<TEComDadoCaracteGrupo>(std::move(dado)));
    return *m_dados.back();
}

QString TListaEComDadoCaracteGrupo::FChave(int indice) const
{
    const TEComDadoCaracteGrupo &d = FDado(indice);
    return d.CodCaracteGrupo + u'.' + d.CodProd;
}

void TDmEComCaracteGrupo::PCarregaCaracteristica(const QString &codCaracteGrupo,
                                                 TEComCaracteGrupo &caracteristica)
{
    comPrefixo(QStringLiteral("Erro ao realizar o carregamento da característica de grupo:\r"), [&] {
        const db::Resultado r = conexao().consultar(
            QStringLiteral("SELECT CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, DESCCARACTE, OBRIGATORIO, ATIVO "
                           "FROM ECOM_CARACTGRUPO WHERE CODCARACTEGRUPO = :PCODCARACTEGRUPO"),
            {{QStringLiteral("PCODCARACTEGRUPO"), codCaracteGrupo}});
        if (r.vazio())
            throw shell::ErroNegocio(
                QStringLiteral("A característica com o código \"%1\" não foi encontrada.")
                    .arg(codCaracteGrupo));
        leCaracteristica(r.primeira(), caracteristica);
    });
}

void TDmEComCaracteGrupo::PListaDadosProduto(const QString &codProd, TListaEComDadoCaracteGrupo &destino,
                                             bool incluirTodos)
{
    comPrefixo(
        QStringLiteral("Erro ao realizar a listagem de dados de características filtrada por produto:\r"),
        [&] {
            lista(conexao(),
                  kListagem.arg(QStringLiteral("P.CODGRUPO")) +
                      QStringLiteral("AND C.ATIVO = 'S' ORDER BY C.OBRIGATORIO DESC, C.NOMECARACTE, "
                                     "C.CODCARACTEGRUPO, D.CODDADOCARACTEGRUPO"),
                  {{QStringLiteral("PCODPROD"), codProd}}, incluirTodos, destino);
        });
}

void TDmEComCaracteGrupo::PListaDadosGrupoProduto(const QString &codGrupo, const QString &codProd,
                                                  bool incluirTodos, TListaEComDadoCaracteGrupo &destino)
{
    comPrefixo(QStringLiteral(
                   "Erro ao realizar a listagem de dados de características filtrada por grupo e produto:\r"),
               [&] {
                   lista(conexao(), kListagem.arg(QStringLiteral(":PCODGRUPO")),
                         {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRUPO"), codGrupo}},
                         incluirTodos, destino);
               });
}

void TDmEComCaracteGrupo::PCarregaValores(const QString &codCaracteGrupo, QStringList &itens)
{
    itens.clear();
    for (const db::Linha &l :
         conexao().consultar(QStringLiteral("SELECT DESCRICAO FROM ECOM_VALCARCTGRUPO WHERE "
                                            "CODCARACTEGRUPO = :PCOD ORDER BY DESCRICAO"),
                             {{QStringLiteral("PCOD"), codCaracteGrupo}}))
        itens << l.texto(u"DESCRICAO");
}

bool TDmEComCaracteGrupo::FValorValido(const QString &codCaracteGrupo, const QString &descricao)
{
    return !conexao()
                .consultar(
                    QStringLiteral("SELECT FIRST 1 1 FROM ECOM_VALCARCTGRUPO V JOIN ECOM_CARACTGRUPO C ON "
                                   "C.CODCARACTEGRUPO = V.CODCARACTEGRUPO WHERE V.CODCARACTEGRUPO = :PCOD "
                                   "AND V.DESCRICAO = :PDESC"),
                    {{QStringLiteral("PCOD"), codCaracteGrupo}, {QStringLiteral("PDESC"), descricao}})
                .vazio();
}

bool TDmEComCaracteGrupo::FExisteDado(const QString &codCaracteGrupo, const QString &codProd,
                                      const QString &descricao)
{
    return comPrefixo(
        QStringLiteral("Erro ao realizar a verificação de existência do dado da característica de grupo:\r"),
        [&] {
            return !conexao()
                        .consultar(
                            kListagem.arg(QStringLiteral("P.CODGRUPO")) +
                                QStringLiteral("AND C.CODCARACTEGRUPO = :PCOD AND D.DESCRICAO = :PDESC"),
                            {{QStringLiteral("PCODPROD"), codProd},
                             {QStringLiteral("PCOD"), codCaracteGrupo},
                             {QStringLiteral("PDESC"), descricao}})
                        .vazio();
        });
}

void TDmEComCaracteGrupo::PCarregaDado(const QString &codCaracteGrupo, const QString &codProd,
                                       TEComDadoCaracteGrupo &dado, const QString &descricao)
{
    comPrefixo(QStringLiteral("Erro ao realizar a consulta do dado da característica de grupo:\r"), [&] {
        dado.CodCaracteGrupo = codCaracteGrupo;
        dado.CodProd = codProd;
        dado.Descricao = descricao;
        dado.CodDadoCaracteGrupo.clear();
        dado.Ativo = false;
        dado.TemDados = false;
        const db::Resultado r =
            conexao().consultar(kListagem.arg(QStringLiteral("P.CODGRUPO")) +
                                    QStringLiteral("AND C.CODCARACTEGRUPO = :PCOD AND D.DESCRICAO = :PDESC"),
                                {{QStringLiteral("PCODPROD"), codProd},
                                 {QStringLiteral("PCOD"), codCaracteGrupo},
                                 {QStringLiteral("PDESC"), descricao}});
        if (!r.vazio())
            leDado(r.primeira(), dado);
    });
}

QString TDmEComCaracteGrupo::FNovoCodigoDado(const QString &codCaracteGrupo, const QString &codProd)
{
    return comPrefixo(QStringLiteral("Erro ao gerar o código: "), [&] {
        const QString maximo =
            conexao()
                .consultar(
                    QStringLiteral("SELECT MAX(CODDADOCARACTEGRUPO) AS MAXIMO FROM ECOM_DADOSCARACTGRUPO "
                                   "WHERE CODCARACTEGRUPO = :PCOD AND CODPROD = :PCODPROD"),
                    {{QStringLiteral("PCOD"), codCaracteGrupo}, {QStringLiteral("PCODPROD"), codProd}})
                .primeira()
                .texto(u"MAXIMO")
                .trimmed();
        bool ok = true;
        const qint64 n = maximo.isEmpty() ? 0 : maximo.toLongLong(&ok);
        if (!ok)
            throw shell::ErroNegocio(QStringLiteral("o maior código (%1) não é numérico.").arg(maximo));
        return shell::FZeroEsquerda(QString::number(n + 1), 8);
    });
}

void TDmEComCaracteGrupo::PGravaDadosCaracteristicas(TListaEComDadoCaracteGrupo &lista)
{
    db::Conexao &c = conexao();
    shell::exigeTransacao(c, QStringLiteral("PGravaDadosCaracteristicas"));
    QSet<QString> mantidos;
    QString codProd;
    for (int i = 0; i < lista.FQuantidade(); ++i) {
        TEComDadoCaracteGrupo &d = lista.FDado(i);
        const QString descricao = d.Descricao.trimmed();
        // A value already stored keeps its row and code; the active flag is the grid's.
        if (FExisteDado(d.CodCaracteGrupo, d.CodProd, descricao)) {
            const bool ativo = d.Ativo;
            PCarregaDado(d.CodCaracteGrupo, d.CodProd, d, descricao);
            d.Ativo = ativo;
        }
        const bool obrigatorio = d.CaracteGrupo.Obrigatorio;
        const bool fica = !descricao.isEmpty() || d.Ativo || obrigatorio;
        if (fica) {
            const auto grava = [&](const QString &codigo) {
                const QString sql =
                    d.TemDados
                        ? QStringLiteral(
                              "UPDATE ECOM_DADOSCARACTGRUPO SET DESCRICAO = :PDESCRICAO, ATIVO = :PATIVO "
                              "WHERE CODCARACTEGRUPO = :PCODCARACTEGRUPO AND CODPROD = :PCODPROD AND "
                              "CODDADOCARACTEGRUPO = :PCODDADOCARACTEGRUPO")
                        : QStringLiteral("INSERT INTO ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD, "
                                         "CODDADOCARACTEGRUPO, DESCRICAO, ATIVO) VALUES (:PCODCARACTEGRUPO, "
                                         ":PCODPROD, :PCODDADOCARACTEGRUPO, :PDESCRICAO, :PATIVO)");
                c.executar(sql, {{QStringLiteral("PCODCARACTEGRUPO"), d.CodCaracteGrupo},
                                 {QStringLiteral("PCODPROD"), d.CodProd},
                                 {QStringLiteral("PCODDADOCARACTEGRUPO"), codigo},
                                 {QStringLiteral("PDESCRICAO"), descricao},
                                 {QStringLiteral("PATIVO"), sim(d.Ativo)}});
            };
            if (d.CodDadoCaracteGrupo.trimmed().isEmpty() && !d.TemDados) {
                // Another workstation may store a value of the same product at once: its code is
                // passed over, and the very same value is taken as the row to update.
                bool jaGuardado = false;
                const QString codigo = shell::insereComCodigoNovo(
                    [&] { return FNovoCodigoDado(d.CodCaracteGrupo, d.CodProd); },
                    [&](const QString &cod) {
                        try {
                            grava(cod);
                        } catch (const db::ErroChaveDuplicada &) {
                            if (!FExisteDado(d.CodCaracteGrupo, d.CodProd, descricao))
                                throw;
                            jaGuardado = true;
                        }
                    });
                if (jaGuardado) {
                    const bool ativo = d.Ativo;
                    PCarregaDado(d.CodCaracteGrupo, d.CodProd, d, descricao);
                    d.Ativo = ativo;
                    grava(d.CodDadoCaracteGrupo);
                } else
                    d.CodDadoCaracteGrupo = codigo;
            } else {
                if (d.CodDadoCaracteGrupo.trimmed().isEmpty())
                    d.CodDadoCaracteGrupo = FNovoCodigoDado(d.CodCaracteGrupo, d.CodProd);
                grava(d.CodDadoCaracteGrupo);
            }
            d.TemDados = true;
        } else if (d.TemDados) {
            c.executar(QStringLiteral("DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODCARACTEGRUPO = :PCOD AND "
                                      "CODPROD = :PCODPROD AND CODDADOCARACTEGRUPO = :PCODDADO"),
                       {{QStringLiteral("PCOD"), d.CodCaracteGrupo},
                        {QStringLiteral("PCODPROD"), d.CodProd},
                        {QStringLiteral("PCODDADO"), d.CodDadoCaracteGrupo}});
            d.TemDados = false;
        }
        mantidos.insert(d.CodCaracteGrupo.trimmed() + u'|' + d.CodDadoCaracteGrupo.trimmed());
        codProd = d.CodProd;
    }
    // The rows removed from the grid, each by its bound key.
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT CODCARACTEGRUPO, CODDADOCARACTEGRUPO FROM "
                                                         "ECOM_DADOSCARACTGRUPO WHERE CODPROD = :PCODPROD"),
                                          {{QStringLiteral("PCODPROD"), codProd}})) {
        const QString car = l.texto(u"CODCARACTEGRUPO"), dado = l.texto(u"CODDADOCARACTEGRUPO");
        if (mantidos.contains(car.trimmed() + u'|' + dado.trimmed()))
            continue;
        c.executar(QStringLiteral("DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODCARACTEGRUPO = :PCOD AND "
                                  "CODPROD = :PCODPROD AND CODDADOCARACTEGRUPO = :PCODDADO"),
                   {{QStringLiteral("PCOD"), car},
                    {QStringLiteral("PCODPROD"), codProd},
                    {QStringLiteral("PCODDADO"), dado}});
    }
}

void TDmEComCaracteGrupo::PExcluiDados(const QString &codProd)
{
    comPrefixo(
        QStringLiteral("Erro ao excluir os Dados de Características do Produto %1:\r").arg(codProd), [&] {
            conexao().executar(QStringLiteral("DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODPROD = :PCODPROD"),
                               {{QStringLiteral("PCODPROD"), codProd}});
        });
}

QString TDmEComCaracteGrupo::FSQLCaracteristicasGrupo()
{
    return QStringLiteral(
        "SELECT ECOM_CARACTGRUPO.CODCARACTEGRUPO, ECOM_CARACTGRUPO.NOMECARACTE, "
        "ECOM_CARACTGRUPO.OBRIGATORIO FROM ECOM_CARACTGRUPO WHERE ECOM_CARACTGRUPO.CODGRUPO = "
        ":PCODCOMP AND ECOM_CARACTGRUPO.ATIVO = 'S'");
}

} // namespace produtos
