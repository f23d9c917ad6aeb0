#include "DescricaoCadProd.h"

#include "products/CadProd.h"
#include "products/GravaProduto.h"
#include "products/MensagensProdutos.h"
#include "products/NumeracaoProduto.h"
#include "shell/cadastro/CamposDescritos.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace produtos {

namespace {

using shell::CampoCadastro;
using shell::TipoCampo;

enum class Digitos
{
    Nao,
    Sim
};

// Typed in capitals, as every text of the form but the price captions.
CampoCadastro texto(const char *nome, const char *rotulo, const char *coluna, const QString &pagina,
                    int largura, Digitos digitos = Digitos::Nao)
{
    return {.campo = QLatin1String(coluna),
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .maiusculas = true,
            .somenteDigitos = digitos == Digitos::Sim,
            .nome = QLatin1String(nome)};
}

CampoCadastro semMaiusculas(CampoCadastro c)
{
    c.maiusculas = false;
    return c;
}

CampoCadastro numero(const char *nome, const char *rotulo, const char *coluna, const QString &pagina,
                     int casas)
{
    return {.campo = QLatin1String(coluna),
            .tipo = TipoCampo::Valor,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome),
            .casas = casas};
}

CampoCadastro data(const char *nome, const char *rotulo, const char *coluna, const QString &pagina)
{
    return {.campo = QLatin1String(coluna),
            .tipo = TipoCampo::Data,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome)};
}

// A text shown only, of any length.
CampoCadastro exibe(const char *nome, const char *rotulo, const QString &pagina)
{
    return {.campo = {}, .rotulo = QString::fromUtf8(rotulo), .pagina = pagina, .nome = QLatin1String(nome)};
}

// A mark bound to a member of the model.
CampoCadastro marca(const char *nome, const char *rotulo, const QString &pagina)
{
    return {.campo = {},
            .tipo = TipoCampo::Marca,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome)};
}

using shell::campos::noGrupo;

// The frames of the main tax page.
CampoCadastro diversos(CampoCadastro c)
{
    return noGrupo(std::move(c), "Icms para Pessoa Física(Exceto Produtor Rural)");
}

CampoCadastro pisCofins(CampoCadastro c)
{
    return noGrupo(std::move(c), "PIS/COFINS Não-Cumulativo");
}

CampoCadastro outras(CampoCadastro c)
{
    c.grupo = GrupoOutrasTributacoes;
    return c;
}

// The list beside a code: its table's code and what the list shows.
CampoCadastro lista(CampoCadastro c, const shell::PesquisaCampo &p)
{
    c.pesquisa = &p;
    c.listaAoLado = true;
    return c;
}

// The kinds by their captions beside the letter typed.
CampoCadastro tipos(CampoCadastro c)
{
    // Empty passes here: the kind's own check asks for one.
    c.valores = {QString(), QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("I"),
                 QStringLiteral("S")};
    c.legendas = {QString(), QStringLiteral("<T>erceiros"), QStringLiteral("<P>rópria"),
                  QStringLiteral("<I>mportado"), QStringLiteral("<S>erviço")};
    c.listaAoLado = true;
    return c;
}

// The subgroups of the group typed.
CampoCadastro porGrupo(CampoCadastro c)
{
    c.listaPor = QStringLiteral("CODGRUPO");
    return c;
}

const shell::PesquisaCampo mensagens{QStringLiteral("TABMENS"), QStringLiteral("CODMENSAGEM"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo segmentos{QStringLiteral("CADSEGM"), QStringLiteral("CODSEGMENTO"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo classesFiscais{QStringLiteral("CLASFISC"), QStringLiteral("CODCLASFIS"),
                                          QStringLiteral("CODIGONCM")};
const shell::PesquisaCampo subgrupos{QStringLiteral("SUBGRUP"), QStringLiteral("CODSUBGRUPO"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo locais{QStringLiteral("LOCPROD"), QStringLiteral("CODLOCAL"),
                                  QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo familias{QStringLiteral("FAMILIA"), QStringLiteral("CODIGO"),
                                    QStringLiteral("DESCRICAO")};

const QString &kIniciais = PaginaIniciais;
const QString &kPrincipais = SubpaginaPrincipais;
const QString &kSubstituicao = SubpaginaSubstituicao;
const QString &kOutros = SubpaginaOutros;
const QString &kPrecos = PaginaPrecos;
const QString &kPessoais = PaginaPessoais;

// ---- each field's check, left with Enter (and by Ok, through FVerificaCampo, in its order)

using RV = shell::Recusa;
using shell::VerificacaoNoContexto;

// A check that corrects the model only: the screen follows the model.
using Checagem = RV (*)(ContextoCampoProduto &x);
// A check that says what the field shows afterwards.
using ChecagemValor = VerificacaoNoContexto (*)(ContextoCampoProduto &x, const QString &valor);

CampoCadastro com(CampoCadastro c, Checagem f)
{
    // The checks pad and empty codes in the model: a text of the product's row shows it so.
    const bool segue = c.tipo == TipoCampo::Texto && colunasProdutoModelo().contains(c.campo);
    c.verificaNoContexto = [f, segue, coluna = c.campo](shell::ContextoVerificacao &contexto,
                                                        const QString &) {
        auto &x = static_cast<ContextoCampoProduto &>(contexto);
        VerificacaoNoContexto v{.recusa = f(x)};
        if (segue)
            v.valor = tx(x.modelo, coluna.toLatin1().constData());
        return v;
    };
    return c;
}

CampoCadastro com(CampoCadastro c, ChecagemValor f)
{
    c.verificaNoContexto = [f](shell::ContextoVerificacao &contexto, const QString &valor) {
        return f(static_cast<ContextoCampoProduto &>(contexto), valor);
    };
    return c;
}

VerificacaoNoContexto inicioPromocao(ContextoCampoProduto &x, const QString &valor)
{
    return {.recusa = FValidaInicioPromocao(valor.isEmpty() ? FTextoInicioPromocao(x.modelo) : valor,
                                            QDate::currentDate(), x.parametros.anoBase)};
}

RV mensagem(ContextoCampoProduto &x, const char *coluna, const char *campo)
{
    return campoTexto(x.modelo, coluna,
                      [&](QString &v) { return FValidaMensagem(x.conexao, v, QLatin1String(campo)); });
}

RV segmento(ContextoCampoProduto &x, const char *coluna, const char *campo, const QString &subpagina)
{
    return campoTexto(x.modelo, coluna, [&](QString &v) {
        return FValidaSegmento(x.conexao, v, QLatin1String(campo), subpagina);
    });
}

RV descricao(ContextoCampoProduto &x, int i)
{
    ProdutoModelo &m = x.modelo;
    std::array<QString, 3> d{m.Descricao, tx(m, "DESCRICAO2"), tx(m, "DESCRICAO3")};
    const auto aviso = PLimpaDescricao(d, i, i == 0 && x.estado.okComFoco);
    m.Descricao = d[0];
    m.valores[QStringLiteral("DESCRICAO2")] = d[1];
    m.valores[QStringLiteral("DESCRICAO3")] = d[2];
    RV r = i == 0 ? DescricaoExit2(m.Descricao) : RV();
    if (aviso)
        r.avisos.push_back(*aviso);
    return r;
}

RV pis(ContextoCampoProduto &x)
{
    ProdutoModelo &m = x.modelo;
    if (!det(m, "PIS_CST").isEmpty())
        m.detalhe[QStringLiteral("PIS_CST")] = shell::FZeroEsquerda(det(m, "PIS_CST"), 2);
    return cstAliquota(m, "PIS_CST", "ALIQPIS", "PIS_ST", QStringLiteral("PIS"));
}

RV cofins(ContextoCampoProduto &x)
{
    ProdutoModelo &m = x.modelo;
    if (!det(m, "COFINS_CST").isEmpty())
        m.detalhe[QStringLiteral("COFINS_CST")] = shell::FZeroEsquerda(det(m, "COFINS_CST"), 2);
    return cstAliquota(m, "COFINS_CST", "ALIQCOFINS", "COFINS_ST", QStringLiteral("COFINS"));
}

RV codProd(ContextoCampoProduto &x)
{
    const ParametrosProduto &p = x.parametros;
    ProdutoModelo &m = x.modelo;
    // Disabled on Ok unless a new code is typed; a generated one comes with the save.
    if ((x.estado.okComFoco || m.Opcao == u"I") && !(m.Opcao == u"I" && p.esquemaCodigo == CodigoDigitado))
        return {};
    return CodProdExit2(x.conexao, p, m.Opcao, m.CodProd).resultado;
}

VerificacaoNoContexto tipoProd(ContextoCampoProduto &x, const QString &)
{
    RV r = TipoProdExit2(x.modelo.TipoProd);
    if (x.mostra)
        x.mostra(QStringLiteral("MostraTipoProd"), x.modelo.TipoProd);
    return {.recusa = r, .valor = x.modelo.TipoProd};
}

RV codGrupo(ContextoCampoProduto &x)
{
    // Left with Enter, a group not registered is said so and kept to be corrected.
    if (const QString g = tx(x.modelo, "CODGRUPO"); !x.estado.okComFoco && !g.isEmpty()) {
        const QString codigo = shell::FZeroEsquerda(g, 3);
        if (x.conexao
                .consultar(QStringLiteral("SELECT 1 AS X FROM GRUPROD WHERE CODGRUPO = :PCODGRUPO"),
                           {{QStringLiteral("PCODGRUPO"), codigo}})
                .vazio())
            return RV::de(QStringLiteral("Não existem grupos cadastrados com esse código."),
                          QStringLiteral("CodGrupo"));
    }
    RV r = campoTexto(x.modelo, "CODGRUPO",
                      [&](QString &v) { return CodGrupoExit2(x.conexao, x.parametros, v); });
    if (r.aceita() && x.mostra) {
        const db::Resultado g =
            x.conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = :PCODGRUPO"),
                                {{QStringLiteral("PCODGRUPO"), tx(x.modelo, "CODGRUPO")}});
        x.mostra(QStringLiteral("MostraGrupo"),
                 g.vazio() ? QString() : g.primeira().texto(u"DESCRICAO").trimmed());
    }
    return r;
}

RV codSubGrupo(ContextoCampoProduto &x)
{
    const QString grupo = tx(x.modelo, "CODGRUPO");
    return campoTexto(x.modelo, "CODSUBGRUPO",
                      [&](QString &v) { return CodSubGrupoExit2(x.conexao, grupo, v); });
}

RV fatorConversao(ContextoCampoProduto &x)
{
    const ProdutoModelo &m = x.modelo;
    const auto it = m.valores.find(QStringLiteral("FATORCONVERSAO"));
    std::optional<Decimal> f;
    if (it != m.valores.end() && !db::ehNulo(it->second))
        f = db::paraDecimal(it->second);
    return FValidaFatorConversao(unidadesDiferentes(m), f);
}

RV multDivide(ContextoCampoProduto &x)
{
    const QString ent = tx(x.modelo, "UNIDADEENT"), sai = tx(x.modelo, "UNIDADESAIDA");
    return campoTexto(x.modelo, "MULTDIVIDE", [&](QString &v) { return MultDivideExit2(ent, sai, v); });
}

RV percIva(ContextoCampoProduto &x)
{
    Decimal v = num(x.modelo, "PERC_IVA");
    RV r = FValidaPercIVA(v);
    x.modelo.valores[QStringLiteral("PERC_IVA")] = v;
    return r;
}

VerificacaoNoContexto codFamilia(ContextoCampoProduto &x, const QString &)
{
    QString f = x.modelo.CodFamilia;
    RV r = FValidaFamilia(x.conexao, x.parametros, true, f, x.estado.focoNaListaFamilia);
    x.modelo.CodFamilia = f;
    return {.recusa = r, .valor = f};
}

RV codTipoServico(ContextoCampoProduto &x)
{
    QString t = x.modelo.CodTipoServico;
    RV r = FValidaTipoServico(x.conexao, t);
    x.modelo.CodTipoServico = t;
    return r;
}

RV atividade(ContextoCampoProduto &x)
{
    return campoDetalhe(x.modelo, "CODIGOATIVIDADE", [&](QString &v) {
        return FValidaAtividadeNFSe(x.conexao, atividadeVisivel(x.parametros, x.modelo), v,
                                    x.estado.focoNaListaAtividade);
    });
}

RV listaServico(ContextoCampoProduto &x)
{
    const QString a = det(x.modelo, "CODIGOATIVIDADE");
    return campoDetalhe(x.modelo, "CODIGOLISTASERVICO", [&](QString &v) {
        return FValidaListaServicoNFSe(x.conexao, listaVisivel(x.parametros, x.modelo), a, v,
                                       x.estado.focoNaListaAtividade);
    });
}

// The form's own checks of the value typed: the field shows it as the check leaves it.
VerificacaoNoContexto refFabricante(ContextoCampoProduto &x, const QString &valor)
{
    QString v = valor;
    RV r = RefFabricanteExit2(x.conexao, x.repetirRefFabric, x.usaECommerce, x.modelo.CodProd, v);
    return {.recusa = r, .valor = v};
}

VerificacaoNoContexto garantia(ContextoCampoProduto &, const QString &valor)
{
    return {.recusa = GarantiaExit(valor), .valor = valor};
}

VerificacaoNoContexto fornecedor(ContextoCampoProduto &x, const QString &valor)
{
    QString v = valor, nome;
    RV r = FDescreveFornecedor(x.conexao, v, nome);
    if (r.aceita())
        r = FValidaFornecedorPrincipal(x.conexao, x.modo, v);
    if (x.mostra)
        x.mostra(QStringLiteral("edMostraFornec"), v.isEmpty() ? QString() : nome);
    return {.recusa = r, .valor = v};
}

VerificacaoNoContexto contaCxa(ContextoCampoProduto &x, const QString &valor)
{
    QString v = valor;
    RV r = FValidaContaCxa(x.conexao, v);
    return {.recusa = r, .valor = v};
}

// The "+" beside a coded field that opens its register for a new row.
shell::BotaoCadastro inclui(const char *nome, const char *dica, const char *campo)
{
    return {.nome = QLatin1String(nome),
            .legenda = QStringLiteral("+"),
            .dica = QString::fromUtf8(dica),
            .aoLadoDe = QLatin1String(campo)};
}

shell::DescricaoCadastro monta()
{
    shell::DescricaoCadastro d{.nomeForm = QStringLiteral("FCdProd"),
                               .titulo = QStringLiteral("Cadastro de Produtos"),
                               .tabela = QStringLiteral("PRODUTO"),
                               .entidade = QStringLiteral("Produto;o"),
                               .chave = {}};
    // Texts no longer than their columns (the account of VARCHAR(7), the free fields 3 and 4 of 30),
    // so the save never meets a truncation.
    d.campos = {
        com(texto("CodProd", "Código:", "CODPROD", kIniciais, 6), codProd),
        com(texto("Referencia", "Referência:", "REFERENCIA", kIniciais, 20),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return referencia(x.conexao, x.parametros, x.modelo); })),
        com(texto("RefFabricante", "Ref. Fabricante:", "REFFABRICANTE", kIniciais, 20), refFabricante),
        com(tipos(texto("TipoProd", "Ind. Produção:", "TIPOPROD", kIniciais, 1)), tipoProd),
        com(texto("Descricao", "Descrição:", "DESCRICAO", kIniciais, 50),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return descricao(x, 0); })),
        com(texto("Descricao2", "Descrição 2:", "DESCRICAO2", kIniciais, 50),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return descricao(x, 1); })),
        com(texto("Descricao3", "Descrição 3:", "DESCRICAO3", kIniciais, 50),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return descricao(x, 2); })),
        com(texto("CodGrupo", "Grupo:", "CODGRUPO", kIniciais, 3), codGrupo),
        com(porGrupo(lista(texto("CodSubGrupo", "Sub-Grupo:", "CODSUBGRUPO", kIniciais, 3), subgrupos)),
            codSubGrupo),
        com(texto("UnidadeEnt", "Unid. Entrada:", "UNIDADEENT", kIniciais, 6),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return campoTexto(x.modelo, "UNIDADEENT", [](QString &v) { return UnidadeEntExit2(v); });
            })),
        com(texto("UnidadeSaida", "Unid. Saída:", "UNIDADESAIDA", kIniciais, 6),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return campoTexto(x.modelo, "UNIDADESAIDA", [](QString &v) { return UnidadeSaidaExit2(v); });
            })),
        com(numero("FatorConversao", "Fator Conv.:", "FATORCONVERSAO", kIniciais, 5), fatorConversao),
        com(texto("MultDivide", "Mult./Divide:", "MULTDIVIDE", kIniciais, 1), multDivide),
        numero("EstMinimo", "Est. Mínimo:", "ESTMINIMO", kIniciais, 2),
        numero("EstMaximo", "Est. Máximo:", "ESTMAXIMO", kIniciais, 2),
        numero("DiasEstMinimo", "Dias Est. Mín.:", "DIASESTMINIMO", kIniciais, 2),
        numero("DiasEstMaximo", "Dias Est. Máx.:", "DIASESTMAXIMO", kIniciais, 2),
        texto("Embalagem", "Embalagem:", "EMBALAGEM", kIniciais, 15),
        numero("Comissao", "Comissão %:", "COMISSAO", kIniciais, 2),
        numero("ComissaoVlr", "Comissão Vlr.:", "COMISSAOVLR", kIniciais, 2),
        numero("Peso", "Peso Kg:", "PESO", kIniciais, 3),
        com(lista(texto("CodLocal", "Localização:", "CODLOCAL", kIniciais, 8), locais),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return local(x.conexao, x.modelo); })),
        com(texto("ControleSerie", "Controle Série:", "CONTROLESERIE", kIniciais, 1),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return ControleSerieExit2(x.conexao, x.parametros, x.modelo);
            })),
        com(texto("ControleLote", "Controle Lote:", "CONTROLELOTE", kIniciais, 1),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return ControleLoteExit2(x.conexao, x.parametros, x.modelo);
            })),
        com(texto("ControleReceituario", "Receituário:", "CONTROLERECEITUARIO", kIniciais, 1),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return campoDetalhe(x.modelo, "CONTROLERECEITUARIO", [&](QString &v) {
                    return FValidaControleReceituario(x.parametros.controleReceituario, v);
                });
            })),
        com(texto("CodProdBaixa", "Produto Baixar:", "CODPRODBAIXA", kIniciais, 6),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return CodProdBaixaExit2(x.conexao, x.parametros, x.modelo, x.estado);
            })),
        com(numero("FatorConvBaixa", "Fator Baixa:", "FATORCONVBAIXA", kIniciais, 5),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return FatorConvBaixaExit2(x.conexao, x.modelo); })),
        com(texto("MultDivBaixa", "Mult./Div. Baixa:", "MULTDIVBAIXA", kIniciais, 1),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return MultDivBaixaExit2(x.modelo); })),
        numero("PercPerda", "Perda %:", "PERCPERDA", kIniciais, 2),
        com(texto("ContaCxa", "Conta Caixa:", "CONTACXA", kIniciais, 7), contaCxa),
        com(texto("Garantia", "Garantia (mês):", "GARANTIA", kIniciais, 9), garantia),
        com(texto("CodVolume", "Volume:", "CODVOLUME", kIniciais, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return campoTexto(x.modelo, "CODVOLUME",
                                  [&](QString &v) { return FValidaVolume(x.conexao, v); });
            })),
        numero("Multiplo", "Múltiplo:", "MULTIPLO", kIniciais, 2),
        texto("UnidMultiplo", "Unid. Múltiplo:", "UNIDADEMULTIPLO", kIniciais, 6),
        numero("LimIniLoteEntrega", "Lote Entrega de:", "LIMINILOTEENTREGA", kIniciais, 2),
        com(numero("LimFimLoteEntrega", "até:", "LIMFIMLOTEENTREGA", kIniciais, 2),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return FValidaLoteEntrega(x.parametros, x.modelo); })),
        numero("VlrCobrarOper", "Vlr. Cobrar Oper.:", "VLRCOBRAROPER", kIniciais, 2),
        com(lista(texto("CodFamilia", "Família:", "CODFAMILIA", kIniciais, 2), familias), codFamilia),
        com(texto("CodTipoServico", "Tipo Serviço:", "CODTIPOSERVICO", kIniciais, 6, Digitos::Sim),
            codTipoServico),
        com(texto("CodigoAtividadeNFSe", "CNAE:", "CODIGOATIVIDADE", kIniciais, 15), atividade),
        com(texto("CodigoListaServicoNFSe", "Lista Serv.:", "CODIGOLISTASERVICO", kIniciais, 6),
            listaServico),
        numero("Estoque", "Estoque:", "", kIniciais, 2),
        numero("QuantBloqueada", "Qtde. Bloqueada:", "", kIniciais, 2),
        numero("Disponivel", "Disponível:", "", kIniciais, 2),
        numero("EstoqueFisico", "Estoque Físico:", "", kIniciais, 2),
        exibe("IAT", "Ind. Arred./Trunc.:", kIniciais),
        numero("AliqISS", "Aliq. ISS:", "ALIQISS", kPrincipais, 2),
        numero("AliqIPI", "Aliq. IPI:", "ALIQIPI", kPrincipais, 2),
        numero("ValorIPI", "Valor IPI:", "VALORIPI", kPrincipais, 2),
        numero("AliqIcmsReg00", "Aliq. Icms:", "ALIQICMSREG00", kPrincipais, 2),
        numero("BaseIcmsReg00", "Base Icms:", "BASEICMSREG00", kPrincipais, 5),
        com(texto("CodTribut00", "Cód. Tribut.:", "CODTRIBUT00", kPrincipais, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                RV r = campoTexto(x.modelo, "CODTRIBUT00", [&](QString &v) { return CTExit2(x.conexao, v); });
                if (r.recusada())
                    return r;
                // A CST 060 asks for the substitution mark as it is left, not at Ok.
                return FValidaCst060(tx(x.modelo, "CODTRIBUT00"), x.modelo.SubsTrib);
            })),
        com(lista(texto("Mensagem00", "Mensagem:", "MENSAGEM00", kPrincipais, 3, Digitos::Sim), mensagens),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return mensagem(x, "MENSAGEM00", "Mensagem00"); })),
        numero("AliqIcmsPdv", "Aliq. Icms ECF:", "ALIQICMSPDV", kPrincipais, 2),
        com(lista(texto("CodClasFis", "Classif. Fiscal:", "CODCLASFIS", kPrincipais, 3), classesFiscais),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return clasFis(x.conexao, x.parametros, x.modelo, x.estado);
            })),
        com(texto("CodGeneroItem", "Cód. Gênero:", "CODGENEROITEM", kPrincipais, 2, Digitos::Sim),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return FValidaGenero(tx(x.modelo, "CODGENEROITEM")); })),
        com(numero("PercIVA", "% IVA:", "PERC_IVA", kPrincipais, 2), percIva),
        numero("LucroSubsTrib", "Lucro ST %:", "LUCROSUBSTRIB", kPrincipais, 4),
        noGrupo(numero("AliqIcmsReg01", "Aliq. Icms 01:", "ALIQICMSREG01", kPrincipais, 2), "Reg. 01"),
        noGrupo(numero("BaseIcmsReg01", "Base Icms 01:", "BASEICMSREG01", kPrincipais, 5), "Reg. 01"),
        noGrupo(texto("CodTribut01", "Cód. Tribut. 01:", "CODTRIBUT01", kPrincipais, 3, Digitos::Sim),
                "Reg. 01"),
        com(noGrupo(lista(texto("Mensagem01", "Mensagem 01:", "MENSAGEM01", kPrincipais, 3, Digitos::Sim),
                          mensagens),
                    "Reg. 01"),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return mensagem(x, "MENSAGEM01", "Mensagem01"); })),
        noGrupo(numero("AliqIcmsReg02", "Aliq. Icms 02:", "ALIQICMSREG02", kPrincipais, 2), "Reg. 02"),
        noGrupo(numero("BaseIcmsReg02", "Base Icms 02:", "BASEICMSREG02", kPrincipais, 5), "Reg. 02"),
        noGrupo(texto("CodTribut02", "Cód. Tribut. 02:", "CODTRIBUT02", kPrincipais, 3, Digitos::Sim),
                "Reg. 02"),
        com(noGrupo(lista(texto("Mensagem02", "Mensagem 02:", "MENSAGEM02", kPrincipais, 3, Digitos::Sim),
                          mensagens),
                    "Reg. 02"),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return mensagem(x, "MENSAGEM02", "Mensagem02"); })),
        numero("AliqIcmsReg03", "Aliq. Icms PF:", "ALIQICMSREG03", kPrincipais, 2),
        numero("BaseIcmsReg03", "Base Icms PF:", "BASEICMSREG03", kPrincipais, 5),
        texto("CodTribut03", "Cód. Tribut. PF:", "CODTRIBUT03", kPrincipais, 3, Digitos::Sim),
        com(lista(texto("Mensagem03", "Mensagem PF:", "MENSAGEM03", kPrincipais, 3, Digitos::Sim), mensagens),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return mensagem(x, "MENSAGEM03", "Mensagem03"); })),
        diversos(numero("AliqIcmsDiversos", "Aliq. Diversos:", "ALIQICMSDIVERSOS", kPrincipais, 2)),
        diversos(numero("BaseIcmsDiversos", "Base Diversos:", "BASEICMSDIVERSOS", kPrincipais, 5)),
        diversos(
            texto("CodTributDiversos", "Trib. Diversos:", "CODTRIBUTDIVERSOS", kPrincipais, 3, Digitos::Sim)),
        com(diversos(lista(
                texto("MensagemDiversos", "Msg. Diversos:", "MENSAGEMDIVERSOS", kPrincipais, 3, Digitos::Sim),
                mensagens)),
            static_cast<Checagem>(
                [](ContextoCampoProduto &x) { return mensagem(x, "MENSAGEMDIVERSOS", "MensagemDiversos"); })),
        // The taxpayer kinds the miscellaneous set applies to.
        diversos(marca("ChbME", "ME", kPrincipais)), diversos(marca("ChbEPP", "EPP", kPrincipais)),
        diversos(marca("ChbMPR", "MPR", kPrincipais)), diversos(marca("ChbPRPP", "PRPP", kPrincipais)),
        diversos(marca("ChbPR", "PR", kPrincipais)),
        diversos(marca("ChbCredPresumido", "Optante cred. presumido", kPrincipais)),
        com(pisCofins(numero("AliqPis", "Aliq. PIS:", "ALIQPIS", kPrincipais, 2)), pis),
        com(pisCofins(texto("CstPis", "CST PIS:", "PIS_CST", kPrincipais, 2, Digitos::Sim)), pis),
        com(pisCofins(numero("AliqCofins", "Aliq. COFINS:", "ALIQCOFINS", kPrincipais, 2)), cofins),
        com(pisCofins(texto("CstCofins", "CST COFINS:", "COFINS_CST", kPrincipais, 2, Digitos::Sim)), cofins),
        pisCofins(marca("ckPisSt", "PIS ST", kPrincipais)),
        pisCofins(marca("ckCofinsSt", "COFINS ST", kPrincipais)),
        com(texto("CodCsosn", "CSOSN:", "CODCSOSN", kPrincipais, 4),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return campoDetalhe(x.modelo, "CODCSOSN",
                                    [&](QString &v) { return FValidaCsosn(x.conexao, x.parametros, v); });
            })),
        texto("ItemPortaria790", "REA - Dentro Uf:", "ITEMPORTARIA790", kPrincipais, 2),
        texto("ItemPortariaForaUF", "REA - Fora Uf:", "ITEMPORTARIAFORAUF", kPrincipais, 2),
        com(lista(outras(texto("SegmentoIcmDiversos", "Segmento Diversos 2:", "SEGMENTOICMDIVERSOS",
                               kPrincipais, 3)),
                  segmentos),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return segmento(x, "SEGMENTOICMDIVERSOS", "SegmentoIcmDiversos", SubpaginaPrincipais);
            })),
        outras(numero("AliqIcmsDiversos2", "Aliq. Diversos 2:", "ALIQICMSDIVERSOS2", kPrincipais, 2)),
        outras(numero("BaseIcmsDiversos2", "Base Diversos 2:", "BASEICMSDIVERSOS2", kPrincipais, 5)),
        outras(texto("CodTributDiversos2", "Trib. Diversos 2:", "CODTRIBUTDIVERSOS2", kPrincipais, 3,
                     Digitos::Sim)),
        com(lista(outras(texto("MensagemDiversos2", "Msg. Diversos 2:", "MENSAGEMDIVERSOS2", kPrincipais, 3,
                               Digitos::Sim)),
                  mensagens),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return mensagem(x, "MENSAGEMDIVERSOS2", "MensagemDiversos2");
            })),
        marca("SubsTribSaida", "Icms Subs. Tribut. Saída", kSubstituicao),
        numero("PercBaseSubsTribSaida", "% Base ST:", "PERCBASESUBSTRIBSAIDA", kSubstituicao, 4),
        numero("PercIcmsSubsTribSaida", "% Icms ST:", "PERCICMSSUBSTRIBSAIDA", kSubstituicao, 4),
        com(lista(texto("SegmSubTrib", "Segmento ST:", "CODSEGMENTOSUBTRIBSAIDA", kSubstituicao, 3),
                  segmentos),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return segmento(x, "CODSEGMENTOSUBTRIBSAIDA", "SegmSubTrib", SubpaginaSubstituicao);
            })),
        // The same for regions 01 and 02 and for private persons inside and outside the state.
        marca("SubsTribSaidaReg1", "Icms Subs. Tribut. Saída Reg. 01", kSubstituicao),
        numero("PercBaseSubsTribSaidaReg1", "% Base ST Reg. 01:", "PERCBASESUBSTRIBSAIDAR1", kSubstituicao,
               4),
        numero("PercIcmsSubsTribSaidaReg1", "% Icms ST Reg. 01:", "PERCICMSSUBSTRIBSAIDAR1", kSubstituicao,
               4),
        marca("SubsTribSaidaReg2", "Icms Subs. Tribut. Saída Reg. 02", kSubstituicao),
        numero("PercBaseSubsTribSaidaReg2", "% Base ST Reg. 02:", "PERCBASESUBSTRIBSAIDAR2", kSubstituicao,
               4),
        numero("PercIcmsSubsTribSaidaReg2", "% Icms ST Reg. 02:", "PERCICMSSUBSTRIBSAIDAR2", kSubstituicao,
               4),
        marca("SubsTribSaidaPF", "Icms Subs. Tribut. Saída PF Dentro Uf", kSubstituicao),
        numero("PercBaseSubsTribSaidaPF", "% Base ST PF Dentro Uf:", "PERCBASESUBSTRIBSAIDAR3", kSubstituicao,
               4),
        numero("PercIcmsSubsTribSaidaPF", "% Icms ST PF Dentro Uf:", "PERCICMSSUBSTRIBSAIDAR3", kSubstituicao,
               4),
        marca("SubsTribSaidaPFFora", "Icms Subs. Tribut. Saída PF Fora Uf", kSubstituicao),
        numero("PercBaseSubsTribSaidaPFFora", "% Base ST PF Fora Uf:", "PERCBASESUBSTRIBSAIDAR4",
               kSubstituicao, 4),
        numero("PercIcmsSubsTribSaidaPFFora", "% Icms ST PF Fora Uf:", "PERCICMSSUBSTRIBSAIDAR4",
               kSubstituicao, 4),
        numero("PercIcmMargemLucro", "% Icms s/ Margem de Lucro:", "PERCICMMARGEMLUCRO", kSubstituicao, 2),
        numero("AliqInternaIcmLucro", "Aliq. Interna:", "ALIQINTERNAICMLUCRO", kSubstituicao, 2),
        com(lista(texto("SegmentoIcmLucro", "Segmento Lc", "SEGMENTOICMLUCRO", kSubstituicao, 3), segmentos),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return segmento(x, "SEGMENTOICMLUCRO", "SegmentoIcmLucro", SubpaginaSubstituicao);
            })),
        com(texto("CFOPDentroUF", "Para Dentro do Estado", "CFOPDENTROUF", kOutros, 4, Digitos::Sim),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return FValidaCFOP(x.conexao, tx(x.modelo, "CFOPDENTROUF"), true);
            })),
        com(texto("CFOPForaUF", "Para Fora do Estado", "CFOPFORAUF", kOutros, 4, Digitos::Sim),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return FValidaCFOP(x.conexao, tx(x.modelo, "CFOPFORAUF"), false);
            })),
        com(texto("edCodFornec", "Principal Fornecedor:", "PRINCIPALFORNEC", kPrecos, 6, Digitos::Sim),
            fornecedor),
        numero("PrecoCusto", "Custo:", "PRECOCUSTO", kPrecos, 3),
        numero("PrecoMedio", "Preço Médio:", "", kPrecos, 3),
        numero("Dvv", "Despesas Variáveis Venda (%):", "DVV", kPrecos, 2),
        numero("Sugestao", "Sugestão:", "SUGESTAO", kPrecos, 3),
        numero("CustoOperc", "Custo Op. (%):", "CUSTOOPERC", kPrecos, 2),
        numero("Lucro", "Lucro %", "LUCRO", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco", "Descrição 1:", "DESCRICAOPRECO", kPrecos, 10)),
        com(numero("Preco", "Preço Venda", "PRECO", kPrecos, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return preco(x.parametros, x.modelo, 1); })),
        numero("Lucro2", "Lucro2   %", "LUCRO2", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco2", "Descrição 2:", "DESCRICAOPRECO2", kPrecos, 10)),
        com(numero("Preco2", "Preço Venda2", "PRECO2", kPrecos, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return preco(x.parametros, x.modelo, 2); })),
        numero("Lucro3", "Lucro3   %", "LUCRO3", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco3", "Descrição 3:", "DESCRICAOPRECO3", kPrecos, 10)),
        com(numero("Preco3", "Preço Venda3", "PRECO3", kPrecos, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return preco(x.parametros, x.modelo, 3); })),
        numero("Lucro4", "Lucro4   %", "LUCRO4", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco4", "Descrição 4:", "DESCRICAOPRECO4", kPrecos, 10)),
        com(numero("Preco4", "Preço Venda4", "PRECO4", kPrecos, 3),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return preco(x.parametros, x.modelo, 4); })),
        numero("PrecoPromocional", "Preço Promocional:", "PRECOPROMO", kPrecos, 3),
        com(data("DataIniPromocao", "Início Promoção:", "DATAINIPROMO", kPrecos), inicioPromocao),
        data("DataFimPromocao", "Fim Promoção:", "DATAFIMPROMO", kPrecos),
        com(texto("CodFabric", "Fabricante:", "CODFABRIC", kPrecos, 5),
            static_cast<Checagem>([](ContextoCampoProduto &x) { return fabricante(x.conexao, x.modelo); })),
        numero("PrecoDolar", "Preço Dólar:", "PRECODOLAR", kPrecos, 3),
        numero("CustoDolar", "Custo Dólar:", "CUSTODOLAR", kPrecos, 3),
        numero("DescMaximo", "Desc. Máximo na NF/Orçamento (%):", "DESCONTOMAXIMO", kPrecos, 3),
        com(numero("PrecoMaxVenda", "PMC:", "PRECOMAXVENDA", kPrecos, 4),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return FValidaPrecoMaxVenda(x.parametros, true, detNum(x.modelo, "PRECOMAXVENDA"),
                                            precos(x.modelo), x.modelo.TipoLista);
            })),
        texto("EdCampoLivre1", "", "CAMPOLIVRE1", kPessoais, 20),
        texto("EdCampoLivre2", "", "CAMPOLIVRE2", kPessoais, 20),
        texto("EdCampoLivre3", "", "CAMPOLIVRE3", kPessoais, 30),
        texto("EdCampoLivre4", "", "CAMPOLIVRE4", kPessoais, 30),
        marca("ProdBloqueado", "Bloqueado", kIniciais), marca("Desativado", "Desativado", kIniciais),
        com(marca("Fracionado", "Fracionado", kIniciais), static_cast<Checagem>([](ContextoCampoProduto &x) {
                return FPodeMarcarFracionado(x.parametros, x.modelo);
            })),
        marca("ConsideraComissao", "Considerar em Comissão", kIniciais),
        marca("AceitaPrecoZero", "Aceita Preço Zero", kIniciais),
        marca("UsaFarmaciaPopular", "Farmácia Popular", kIniciais),
        marca("RgTipoEntrega", "Entrega", kIniciais), marca("GradeComum", "Comum", kIniciais),
        marca("GradeEspecial", "Especial", kIniciais), marca("GradeComposta", "Composta", kIniciais),
        com(marca("SubsTrib", "Icms Subs. Tribut. Ent.", kPrincipais),
            static_cast<Checagem>([](ContextoCampoProduto &x) {
                return FValidaCstIcms(x.parametros, conjuntosIcms(x.modelo), x.modelo.SubsTrib);
            })),
        marca("cbxPropagar", "Propagar para todas Empresas", kPrecos)};
    // The default output CFOPs sit in their own frame.
    for (CampoCadastro &c : d.campos)
        if (c.nome == u"CFOPDentroUF" || c.nome == u"CFOPForaUF")
            c.grupo = QStringLiteral("CFOP Padrão para Saída");
    // The tax pages are tabs inside "Dados Tributários"; the second miscellaneous set lies over the
    // main one until its button shows it, and is left for the main set's message.
    for (CampoCadastro &c : d.campos)
        if (c.pagina == kPrincipais || c.pagina == kSubstituicao || c.pagina == kOutros) {
            c.subpagina = c.pagina;
            c.pagina = PaginaTributarios;
        }
    d.sobrepostos = {{.grupo = GrupoOutrasTributacoes,
                      .nome = QStringLiteral("GroupOutrasTribut"),
                      .volta = QStringLiteral("MensagemDiversos"),
                      .nomeVoltar = QStringLiteral("SbVoltar"),
                      .dicaVoltar = QStringLiteral("Voltar para Tributações normais")}};
    // The bar in two rows, so the form fits a 1366-pixel screen. Its keys are those the form's state
    // presses: F9 shows the statistics, not Ok.
    d.botoes = {
        {.nome = QStringLiteral("BtProcura"),
         .legenda = QStringLiteral("F7 - Seleção de Produtos"),
         .tecla = 7},
        {.nome = QStringLiteral("BtDadosEstatisticos"),
         .legenda = QStringLiteral("<F9> Dados Estatísticos"),
         .tecla = 9},
        {.nome = QStringLiteral("CalculaCusto"), .legenda = QStringLiteral("F11 - Custo"), .tecla = 11},
        {.nome = QStringLiteral("OutrosFornecedores"),
         .legenda = QStringLiteral("F12 - Fornecedores"),
         .tecla = 12,
         .paginaDaTecla = PaginaPrecos},
        {.nome = QStringLiteral("BtRepetir"), .legenda = QStringLiteral("Copiar Produto")},
        {.nome = QStringLiteral("BtIncluirFoto"), .legenda = QStringLiteral("Foto")},
        {.nome = QStringLiteral("BbEstLocal"), .legenda = QStringLiteral("Est. Local")},
        {.nome = QStringLiteral("BtEtiqueta"), .legenda = QStringLiteral("Etiquetas")},
        {.nome = QStringLiteral("btExportar"),
         .legenda = QStringLiteral("Exportar"),
         .dica = QStringLiteral("Exporta produtos para o banco de dados remoto")},
        // Beside their fields: a new family or supplier in its register, the NFS-e activity searched.
        {.nome = QStringLiteral("btIncluiFamilia"),
         .legenda = QStringLiteral("+"),
         .dica = QStringLiteral("Inclui Família"),
         .aoLadoDe = QStringLiteral("CodFamilia")},
        {.nome = QStringLiteral("BtPesqAtividadeNFSe"),
         .legenda = QStringLiteral("..."),
         .dica = QStringLiteral("Pesquisar Atividade para NFS-e"),
         .aoLadoDe = QStringLiteral("CodigoAtividadeNFSe")},
        {.nome = QStringLiteral("btIncluiFornece"),
         .legenda = QStringLiteral("+"),
         .dica = QStringLiteral("Inclui Fornecedor"),
         .aoLadoDe = QStringLiteral("edCodFornec")},
        // A new row of a coded field's own register, as F2 in the field opens it.
        inclui("BtIncluiGrupo", "Inclui Grupo", "CodGrupo"),
        inclui("BtIncluiSubGrupo", "Inclui Sub-Grupo", "CodSubGrupo"),
        inclui("BtIncluiLocal", "Inclui Localização", "CodLocal"),
        inclui("BtIncluiMenTb1", "Inclui Mensagem Tributária", "Mensagem00"),
        inclui("BtIncluiMenTb2", "Inclui Mensagem Tributária", "Mensagem01"),
        inclui("BtIncluiMenTb3", "Inclui Mensagem Tributária", "Mensagem02"),
        inclui("BtIncluiMenTb4", "Inclui Mensagem Tributária", "Mensagem03"),
        inclui("BtIncluiMenTb5", "Inclui Mensagem Tributária", "MensagemDiversos"),
        inclui("BtIncluiMenTb6", "Inclui Mensagem Tributária", "MensagemDiversos2"),
        inclui("BtIncluiClassific", "Inclui Classificação", "CodClasFis"),
        inclui("BtIncluiSegmento1", "Inclui Segmento", "SegmSubTrib"),
        inclui("BtIncluiSegmento2", "Inclui Segmento", "SegmentoIcmLucro"),
        inclui("BtIncluiSegmento3", "Inclui Segmento", "SegmentoIcmDiversos"),
        inclui("BtIncluiFabric", "Inclui Fabricante", "CodFabric"),
        // On their pages: the grades and sale units, the product to deduct, the computed reference,
        // the ICMS per branch and the other taxes' group.
        {.nome = QStringLiteral("btGrade"), .legenda = QStringLiteral("Grade"), .pagina = kIniciais},
        {.nome = QStringLiteral("btGradeBaixar"),
         .legenda = QStringLiteral("Grade Baixar"),
         .dica = QStringLiteral("Criar relação de Grades x Grades a baixar"),
         .pagina = kIniciais},
        {.nome = QStringLiteral("CalculaReferencia"),
         .legenda = QStringLiteral("Calcula Referência"),
         .dica = QStringLiteral("Calcula Referência para o Código de Barras"),
         .pagina = kIniciais},
        {.nome = QStringLiteral("BtUnidSaida"),
         .legenda = QStringLiteral("Unidades"),
         .dica = QStringLiteral("Disponibiliza outras unidades de venda p/ o produto na Nota Fiscal"),
         .pagina = kIniciais,
         .quando = shell::BotaoCadastro::Quando::Sempre},
        {.nome = QStringLiteral("btProdBaixa"),
         .legenda = QStringLiteral("Produto Baixar"),
         .dica = QStringLiteral("Disponibiliza outros produtos a baixar"),
         .pagina = kIniciais},
        {.nome = QStringLiteral("btIcmsPorEmpresa"),
         .legenda = QStringLiteral("Icms por Empresa"),
         .pagina = PaginaTributarios + u'/' + kPrincipais},
        {.nome = QStringLiteral("BtOutrasTribut"),
         .legenda = QStringLiteral("Outras Tributações"),
         .dica = QStringLiteral("Outras Tributações para seguimento específico"),
         .pagina = PaginaTributarios + u'/' + kPrincipais},
        // The bar's last column: the product's e-commerce data and the settings, each where the
        // installation has it.
        {.nome = QStringLiteral("btDadosECommerce"),
         .legenda = QStringLiteral("Dados de E-Commerce"),
         .quando = shell::BotaoCadastro::Quando::Sempre},
        {.nome = QStringLiteral("BtConfig"),
         .legenda = QStringLiteral("Configurar"),
         .quando = shell::BotaoCadastro::Quando::Sempre},
    };
    using shell::Botao;
    const auto proprio = [](const char *nome) { return shell::BotaoBarra{.proprio = QLatin1String(nome)}; };
    d.barra = {
        {Botao::Incluir, QStringLiteral("F2 - Inclusão"), QStringLiteral("BtInc")},
        {Botao::Alterar, QStringLiteral("F3 - Alteração"), QStringLiteral("BtAlt")},
        {Botao::Excluir, QStringLiteral("F4 - Exclusão"), QStringLiteral("BtExc")},
        {Botao::Consulta, QStringLiteral("F5 - Consulta"), QStringLiteral("BtCons")},
        {Botao::Lista, QStringLiteral("F6 - Listagem"), QStringLiteral("BtLista")},
        proprio("BtProcura"),
        {Botao::Pesquisa, QStringLiteral("F8 - Pesquisa"), QStringLiteral("BtPesq"),
         QStringLiteral("F8 - Pesquisa. Botão direito mouse configura")},
        proprio("BtDadosEstatisticos"),
        proprio("CalculaCusto"),
        proprio("OutrosFornecedores"),
        proprio("btDadosECommerce"),
        {Botao::Anterior, QStringLiteral("Anterior"), QStringLiteral("BtAnterior")},
        {Botao::Proximo, QStringLiteral("Próximo"), QStringLiteral("BtProximo")},
        proprio("BtRepetir"),
        proprio("BtIncluirFoto"),
        proprio("BbEstLocal"),
        proprio("BtEtiqueta"),
        proprio("btExportar"),
        {Botao::Ok, QStringLiteral("&Ok"), QStringLiteral("BtOk"), {}, 0},
        {Botao::Cancelar, QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar")},
        {Botao::Sair, QStringLiteral("&Sair"), QStringLiteral("BtSair")},
        proprio("BtConfig"),
    };
    d.botoesPorLinha = 11;
    // The modes as the form has them: a product consulted or chosen in the search is altered or
    // deleted from there, never listed; Inclusão opens the code with every field; a deletion ends in
    // idle, and an Alteração begun on the product on screen goes back to it.
    using E = shell::EstadoCadastro;
    using M = shell::ModoTela;
    d.transicoes = {
        {E::Ocioso, Botao::Incluir, M::Inclusao},
        {E::Ocioso, Botao::Alterar, M::Alteracao},
        {E::Ocioso, Botao::Excluir, M::Exclusao},
        {E::Ocioso, Botao::Consulta, M::Consulta},
        {E::Ocioso, Botao::Lista, M::Lista},
        {E::Ocioso, Botao::Pesquisa, M::Pesquisa},
        {E::ConsultaComRegistro, Botao::Alterar, M::Alteracao},
        {E::ConsultaComRegistro, Botao::Excluir, M::Exclusao},
        {E::PesquisaEscolhida, Botao::Alterar, M::Alteracao},
        {E::PesquisaEscolhida, Botao::Excluir, M::Exclusao},
    };
    d.chaveComCampos = true;
    d.ociosoAposExcluir = true;
    d.registroAposAlterar = true;
    // Leaving an Inclusão or Alteração (Cancelar, Esc, the window closed) asks first.
    d.perguntaAbandono = true;
    // The code's notices and the deletion question in the product checks' words.
    d.mensagens.chaveEmBranco = shell::kMsgCodigoEmBrancoPonto;
    d.mensagens.chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoPonto;
    d.mensagens.chaveJaCadastrada = kMsgCodigoJaCadastradoPonto;
    d.mensagens.confirmaExclusao = PerguntaExclusaoProduto;
    // Lista opens the product selection; Pesquisa looks up the text typed above its grid.
    d.listaDoForm = true;
    d.linhaPesquisa = true;
    // Esc in an open list clears its code and goes on to the field the clerk fills next (the first
    // enabled); the other lists keep the focus on their code.
    const std::pair<const char *, QStringList> aposEsc[] = {
        {"CodLocal", {QStringLiteral("EstMaximo")}},
        {"CodClasFis",
         {QStringLiteral("AliqIPI"), QStringLiteral("SubsTrib"), QStringLiteral("AliqIcmsReg00")}},
        {"Mensagem00", {QStringLiteral("AliqIcmsReg01")}},
        {"Mensagem01", {QStringLiteral("AliqIcmsReg02")}},
        {"Mensagem02", {QStringLiteral("AliqIcmsReg03")}},
        {"Mensagem03", {QStringLiteral("CodFabric")}}};
    for (const auto &[nome, foco] : aposEsc)
        for (CampoCadastro &c : d.campos)
            if (c.nome == QLatin1String(nome))
                c.focoAposEsc = foco;
    // The code is the key, built first with the fields.
    d.chave = d.campos.front();
    d.campos.erase(d.campos.begin());
    // What is no column of PRODUTO: the details (PRODUTODETALHE), the service kind and the branch's
    // cost (rows of their own), the figures only shown, the marks bound to the model's members and the
    // warranty, a whole number the form converts; each known by its control name.
    for (CampoCadastro &c : d.campos)
        if (c.campo.isEmpty() || colunasDetalheModelo().contains(c.campo) || c.campo == u"GARANTIA" ||
            c.campo == u"CODTIPOSERVICO" || c.campo == u"PRECOCUSTO") {
            if (c.campo.isEmpty())
                c.campo = c.nome;
            c.naTabela = false;
        }
    // Each page's marks listed last go right after its inputs (each tab a run of fields); those of a
    // frame or beside their percentages stay where they are.
    QStringList paginas, folhas;
    for (const CampoCadastro &c : d.campos) {
        if (!paginas.contains(c.pagina))
            paginas << c.pagina;
        if (!folhas.contains(c.pagina + u'/' + c.subpagina))
            folhas << c.pagina + u'/' + c.subpagina;
    }
    std::stable_sort(d.campos.begin(), d.campos.end(), [&](const CampoCadastro &a, const CampoCadastro &b) {
        const auto lugar = [&](const CampoCadastro &c) {
            return std::tuple{paginas.indexOf(c.pagina), folhas.indexOf(c.pagina + u'/' + c.subpagina)};
        };
        return lugar(a) < lugar(b);
    });
    // Side by side as the form lays them out: so many aligned pairs a row on each tab (four on the
    // big ones), each input as wide as its column.
    d.paresPorLinha = 4;
    d.paresPorPagina = {{PaginaPrecos, 3},
                        {PaginaTributarios + u'/' + SubpaginaSubstituicao, 2},
                        {PaginaTributarios + u'/' + SubpaginaOutros, 2},
                        {PaginaPessoais, 2},
                        {GrupoOutrasTributacoes, 2}};
    for (const char *g : {"Reg. 01", "Reg. 02", "Icms para Pessoa Física(Exceto Produtor Rural)",
                          "PIS/COFINS Não-Cumulativo"})
        d.paresPorPagina[QString::fromUtf8(g)] = 2;
    const auto porLinha = [&d](const CampoCadastro &c) {
        for (const QString &onde : {c.grupo, c.pagina + u'/' + c.subpagina, c.pagina})
            if (const auto it = d.paresPorPagina.find(onde); it != d.paresPorPagina.end())
                return it->second;
        return d.paresPorLinha;
    };
    // The code opens the first row.
    QString folha = d.chave.pagina + u'/' + d.chave.subpagina + u'/' + d.chave.grupo;
    int naLinha = 1;
    for (CampoCadastro &c : d.campos) {
        if (c.tipo == shell::TipoCampo::Marca) {
            naLinha = porLinha(c); // the marks fill rows of their own; the next input starts one
            continue;
        }
        const QString esta = c.pagina + u'/' + c.subpagina + u'/' + c.grupo;
        if (esta != folha || naLinha == porLinha(c)) {
            folha = esta;
            naLinha = 0;
        }
        c.aoLado = naLinha > 0;
        ++naLinha;
    }
    // Region 02 beside region 01, the PIS/COFINS frame beside the miscellaneous one.
    for (CampoCadastro &c : d.campos)
        if (c.nome == u"AliqIcmsReg02" || c.nome == u"AliqPis")
            c.aoLado = true;
    d.marcasPorLinha = 4;
    return d;
}

} // namespace

const shell::DescricaoCadastro &descricaoCadProd()
{
    static const shell::DescricaoCadastro d = monta();
    return d;
}

const CampoCadastro *FCampoCadProd(const QString &nome)
{
    if (descricaoCadProd().chave.nome == nome)
        return &descricaoCadProd().chave;
    for (const CampoCadastro &c : descricaoCadProd().campos)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

} // namespace produtos
