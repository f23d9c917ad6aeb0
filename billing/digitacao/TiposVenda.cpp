#include "billing/digitacao/TiposVenda.h"

#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

using namespace cadastros::campos;
using shell::CampoCadastro;
using shell::TipoCampo;

namespace {

CampoCadastro percentual(const char *coluna, const char *rotulo)
{
    CampoCadastro c = tipo(TipoCampo::Valor, coluna, rotulo);
    c.casas = 2;
    c.largura = 10;
    c.negativos = false;
    return c;
}

Decimal decimalDe(const shell::RegistroCadastro &r, const char *coluna)
{
    const auto i = r.find(QString::fromLatin1(coluna));
    return i == r.end() ? Decimal() : db::paraDecimal(i->second);
}

const shell::ListaCadastro &listaTiposVenda()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatório Cadastro Tipo de Venda"),
        .largura = 90,
        .colunas = {{.campo = QStringLiteral("CODTVENDA"), .coluna = 0, .titulo = QStringLiteral("Código")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 30,
                     .titulo = QStringLiteral("Descrição")}},
    };
    return l;
}

} // namespace

const QStringList &valoresUsarPreco()
{
    static const QStringList v{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                               QStringLiteral("4")};
    return v;
}

const QStringList &legendasUsarPreco()
{
    static const QStringList l{QStringLiteral("Preço 1"), QStringLiteral("Preço 2"),
                               QStringLiteral("Preço 3"), QStringLiteral("Preço 4"),
                               QStringLiteral("Custo"),   QStringLiteral("Preço Médio"),
                               QStringLiteral("Nenhum")};
    return l;
}

QString FProximoTipoVenda(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTVENDA FROM TIPOVENDA ORDER BY CODTVENDA DESC"));
    const qlonglong ultimo = r.vazio() ? 0 : r.primeira().texto(u"CODTVENDA").trimmed().toLongLong();
    return shell::FZeroEsquerda(QString::number(ultimo + 1), 4);
}

DescontoAcrescimo FSaidaDesconto(const Decimal &desconto, const Decimal &acrescimo)
{
    DescontoAcrescimo r{desconto, acrescimo, {}, {}};
    if (desconto > Decimal(100)) {
        r.recusa = kMsgDescontoTipoVendaAcimaDe100;
        return r;
    }
    if (desconto > Decimal() && acrescimo > Decimal()) {
        r.acrescimo = Decimal();
        r.aviso = kMsgAcrescimoDesconsiderado;
    }
    return r;
}

DescontoAcrescimo FSaidaAcrescimo(const Decimal &desconto, const Decimal &acrescimo)
{
    DescontoAcrescimo r{desconto, acrescimo, {}, {}};
    if (desconto > Decimal() && acrescimo > Decimal()) {
        r.desconto = Decimal();
        r.aviso = kMsgDescontoDesconsiderado;
    }
    return r;
}

shell::Recusa FValidaTipoVenda(db::Conexao &, const shell::DescricaoCadastro &, shell::RegistroCadastro &r)
{
    QStringList avisos;
    const DescontoAcrescimo d = FSaidaAcrescimo(decimalDe(r, "DESCPERC"), decimalDe(r, "ACRESCIMOPERC"));
    if (!d.aviso.isEmpty()) {
        r[QStringLiteral("DESCPERC")] = d.desconto;
        avisos << d.aviso;
    }
    if (d.desconto > Decimal(100))
        return recusa(kMsgDescontoTipoVendaAcimaDe100, "DESCPERC", avisos);
    return shell::avisosDoRegistro(avisos);
}

const shell::DescricaoCadastro &descricaoTipoVenda()
{
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadTipoVenda"),
        .titulo = QStringLiteral("Cadastro Tipo de Venda"),
        .tabela = QStringLiteral("TIPOVENDA"),
        .entidade = QStringLiteral("Tipo de venda;o"),
        .chave = codigo("CODTVENDA", 4, "Código"),
        .campos =
            [] {
                const QString pagina = QStringLiteral("Tipo de Venda");
                CampoCadastro descricao =
                    maiusculo(exigido(texto("DESCRICAO", 40, "Descrição"), kMsgDescricaoTipoVendaEmBranco));
                descricao.aoLado = true;
                CampoCadastro vendedor =
                    comMensagem(pesquisa("CODVENDEDOR", 4, "Vendedor", pesquisaVendedores()),
                                kMsgVendedorTipoVendaNaoCadastrado);
                vendedor.variante = kVarianteTipoVendaComVendedor;
                vendedor.listaAoLado = true;
                CampoCadastro usarPreco = listado(tipo(TipoCampo::Inteiro, "USARPRECO", "Usar preço"),
                                                  valoresUsarPreco(), legendasUsarPreco());
                usarPreco.largura = 1;
                usarPreco.opcoes = true;
                usarPreco.tituloPesquisa = QStringLiteral("Preço Usado");
                usarPreco.inicial = [](db::Conexao &, const shell::Sessao &) {
                    return db::Valor(std::int64_t(4));
                };
                CampoCadastro desconto = percentual("DESCPERC", "Desconto (%)");
                desconto.tituloPesquisa = QStringLiteral("Desconto");
                CampoCadastro acrescimo = lado(percentual("ACRESCIMOPERC", "Acréscimo PDV(%) "));
                acrescimo.tituloPesquisa = QStringLiteral("Acréscimo");
                CampoCadastro comissao = percentual("COMISSAOVLR", "Comissão ");
                comissao.tituloPesquisa = QStringLiteral("Comissão");
                CampoCadastro vista = marca("VENDAAVISTA", "Venda a vista ( Orçamento, NF e PDV )");
                vista.tituloPesquisa = QStringLiteral("Venda avista");
                // The clerk's order: discount, surcharge, description, commission, marks, seller, price.
                std::vector<CampoCadastro> v{std::move(desconto),  std::move(acrescimo),
                                             std::move(descricao), std::move(comissao),
                                             std::move(vista),     lado(marca("BRINDE", "Brinde")),
                                             std::move(vendedor),  std::move(usarPreco)};
                for (CampoCadastro &c : v)
                    c.pagina = pagina;
                return v;
            }(),
        .mensagens =
            {.chaveEmBranco = kMsgCodigoTipoVendaEmBranco,
             .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
             .chaveNaoCadastrada = QStringLiteral("Código não cadastrado."),
             .tabelaVazia = QStringLiteral("Não existe nenhum tipo de venda cadastrado."),
             .confirmaExclusao = shell::kMsgConfirmaExclusao,
             .tabelaVaziaPorModo =
                 {{QStringLiteral("C"), QStringLiteral("Não existe nenhum Tipo de Venda  cadastrado.")},
                  {QStringLiteral("A"), QStringLiteral("Não existe nenhum Tipo de venda  cadastrado.")},
                  {QStringLiteral("E"), QStringLiteral("Não existe nenhum tipo de venda cadastrado.")},
                  {QStringLiteral("P"), QStringLiteral("Não existe nenhum tipo de venda  cadastrado.")},
                  {QStringLiteral("N"), QStringLiteral("Não existe nenhum tipo de venda cadastrado.")}}},
        .lista = &listaTiposVenda(),
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c, const shell::Sessao &) { return FProximoTipoVenda(c); },
        .validaRegistro = FValidaTipoVenda,
        .colunasPesquisa = {QStringLiteral("CODTVENDA"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("USARPRECO"), QStringLiteral("COMISSAOVLR"),
                            QStringLiteral("DESCPERC"), QStringLiteral("ACRESCIMOPERC"),
                            QStringLiteral("VENDAAVISTA"), QStringLiteral("BRINDE")},
        .confereChave =
            [](db::Conexao &, const QString &chave, shell::ModoTela) {
                const QString t = chave.trimmed();
                bool numero = !t.isEmpty();
                for (QChar ch : t)
                    numero = numero && ch.isDigit();
                if (!t.isEmpty() && !numero) {
                    shell::Recusa r = shell::Recusa::de(kMsgCodigoTipoVendaInvalido);
                    r.limpaCampo = true;
                    return r;
                }
                return shell::Recusa{};
            },
    };
    return d;
}

void registraCadastros()
{
    shell::registraCadastros({&descricaoTipoVenda()});
}

std::vector<std::pair<QString, QString>> FPrazosParaTipoVenda(db::Conexao &conexao)
{
    std::vector<std::pair<QString, QString>> v = cadastros::FCondicoesPorDescricao(conexao);
    std::sort(v.begin(), v.end());
    return v;
}

QStringList FPrazosDoTipoVenda(db::Conexao &conexao, const QString &codTVenda)
{
    QStringList r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :C ORDER BY CODPRAZO"),
             {{QStringLiteral("C"), codTVenda.trimmed()}}))
        r << l.texto(u"CODPRAZO").trimmed();
    return r;
}

void PGravaPrazosTipoVenda(db::Conexao &conexao, const QString &codTVenda, const QStringList &prazos)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaPrazosTipoVenda"));
    const QString codigo = codTVenda.trimmed();
    // An unchecked cash sale is no value at all: the order screens test for "S" only.
    conexao.executar(
        QStringLiteral("UPDATE TIPOVENDA SET VENDAAVISTA = NULL WHERE CODTVENDA = :C AND VENDAAVISTA <> 'S'"),
        {{QStringLiteral("C"), codigo}});
    PExcluiPrazosTipoVenda(conexao, codigo);
    for (const QString &p : prazos)
        conexao.executar(QStringLiteral("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES (:C, :P)"),
                         {{QStringLiteral("C"), codigo}, {QStringLiteral("P"), p.left(3)}});
}

void PExcluiPrazosTipoVenda(db::Conexao &conexao, const QString &codTVenda)
{
    conexao.executar(QStringLiteral("DELETE FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :C"),
                     {{QStringLiteral("C"), codTVenda.trimmed()}});
}

} // namespace faturamento
