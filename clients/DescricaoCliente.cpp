#include "DescricaoCliente.h"

#include "clients/CadClie.h"
#include "clients/CamposCodificados.h"
#include "clients/Verificacoes.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/CamposDescritos.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"

#include <deque>
#include <functional>

namespace clientes {

namespace {

using shell::CampoCadastro;
using shell::TipoCampo;
using shell::campos::comColuna;
using shell::campos::noGrupo;

const QString kDadosIniciais = QStringLiteral("Dados Iniciais");
const QString kComplementares = QStringLiteral("Complementares");
const QString kCobranca = QStringLiteral("Cobrança/Entrega/Nfe");
const QString kPessoais = QStringLiteral("Campos Pessoais");

// The lookup of a coded field, from the one table of the coded fields.
const shell::PesquisaCampo *pesquisaCodificado(const char16_t *nome)
{
    static std::deque<shell::PesquisaCampo> pesquisas; // stable addresses
    static std::map<QString, const shell::PesquisaCampo *> porNome;
    const QString chave = QString::fromUtf16(nome);
    if (const auto it = porNome.find(chave); it != porNome.end())
        return it->second;
    const CampoCodificado *c = campoCodificado(chave);
    if (!c)
        return nullptr;
    // Listed beside the code in the coded field's own order, the sellers only while active.
    pesquisas.push_back({QString::fromUtf16(c->tabela), QString::fromUtf16(c->coluna),
                         QString::fromUtf16(c->descricao), QString::fromUtf16(c->ordem),
                         c->tabela == std::u16string_view(u"VENDEND") ? QStringLiteral("ATIVO") : QString()});
    return porNome[chave] = &pesquisas.back();
}

CampoCadastro campo(const char *nome, TipoCampo tipo, int largura, const char *rotulo, const QString &pagina,
                    bool aoLado = false)
{
    CampoCadastro c{.campo = QString::fromLatin1(nome).toUpper(),
                    .tipo = tipo,
                    .largura = largura,
                    .rotulo = QString::fromUtf8(rotulo),
                    .pagina = pagina,
                    .aoLado = aoLado};
    c.nome = QString::fromLatin1(nome);
    return c;
}

CampoCadastro texto(const char *nome, int largura, const char *rotulo, const QString &pagina,
                    bool aoLado = false)
{
    return campo(nome, TipoCampo::Texto, largura, rotulo, pagina, aoLado);
}

// A state, kept in capitals as ESTADOS holds it.
CampoCadastro estado(const char *nome, const QString &pagina)
{
    CampoCadastro c = texto(nome, 2, "Estado:", pagina, true);
    c.maiusculas = true;
    return c;
}

CampoCadastro codificado(const char16_t *nome, int largura, const char *rotulo, const QString &pagina,
                         bool aoLado = false)
{
    CampoCadastro c = campo(QString::fromUtf16(nome).toLatin1().constData(), TipoCampo::Pesquisa, largura,
                            rotulo, pagina, aoLado);
    c.pesquisa = pesquisaCodificado(nome);
    c.listaAoLado = true;
    return c;
}

// Física or jurídica, required, as the client checks say.
CampoCadastro pessoa()
{
    namespace c = cadastros::campos;
    CampoCadastro tipo = c::listado(comColuna(texto("CodTipoPes", 1, "Pessoa:", kDadosIniciais), "PESSOA_FJ"),
                                    {QStringLiteral("F"), QStringLiteral("J")},
                                    {QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")});
    // Typed as its letter, with the list of the kinds beside it.
    tipo.listaAoLado = true;
    return c::comMensagem(c::exigido(tipo, "Tipo de pessoa não pode ficar em branco."),
                          "Tipo de pessoa inválido.");
}

// The accounting account is an integer, typed with the accounts listed beside it.
CampoCadastro contaContabil()
{
    CampoCadastro c = campo("CtCtBred", TipoCampo::Inteiro, 0, "Conta Contábil:", kComplementares);
    c.pesquisa = pesquisaCodificado(u"CtCtBred");
    c.listaAoLado = true;
    return c;
}

// The remarks, of any length, over four lines.
CampoCadastro observacao()
{
    CampoCadastro c = texto("Observacao", 0, "Observação:", kComplementares);
    c.linhas = 4;
    return c;
}

// A city, its name shown beside its code.
CampoCadastro cidade(const char *nome, const QString &pagina)
{
    CampoCadastro c = campo(nome, TipoCampo::Pesquisa, 5, "Cidade:", pagina);
    c.pesquisa = &cadastros::campos::pesquisaCidades();
    return c;
}

CampoCadastro semNegativos(CampoCadastro c)
{
    c.negativos = false;
    return c;
}

// A postal code typed with its hyphen and kept as its eight digits.
CampoCadastro cep(const char *nome, const char *rotulo, const QString &pagina, bool aoLado = true)
{
    return campo(nome, TipoCampo::Cep, 8, rotulo, pagina, aoLado);
}

// 0 "Consumidor" to 7 "Iss Retido", typed as its number with the list of the types beside it.
CampoCadastro tipoCliente()
{
    CampoCadastro c = campo("TipoCliente", TipoCampo::Inteiro, 1, "Tipo Cliente:", kComplementares);
    // Empty is no type.
    c.valores = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                 QStringLiteral("7"), QStringLiteral("0"), QString()};
    c.legendas = {QStringLiteral("1 - ME"),         QStringLiteral("2 - EPP"),
                  QStringLiteral("3 - MPR"),        QStringLiteral("4 - PRPP"),
                  QStringLiteral("5 - PR"),         QStringLiteral("6 - Opt. Crédito Presumido"),
                  QStringLiteral("7 - Iss Retido"), QStringLiteral("0 - Consumidor")};
    c.listaAoLado = true;
    c.negativos = false;
    return c;
}

// A field of the installation's own: shown with its caption only while the setting asks for it.
CampoCadastro daInstalacao(CampoCadastro c, const char *coluna, std::function<bool(const QString &)> mostra)
{
    c.rotuloDaInstalacao = [rotulo = c.rotulo, coluna = QString::fromLatin1(coluna),
                            mostra = std::move(mostra)](db::Conexao &cx) {
        return mostra(shell::FValorParametro(cx, QStringLiteral("PARATLM"), coluna)) ? rotulo : QString();
    };
    return c;
}

// The two credit cards: last digits, brand, due day and limit.
void cartoes(std::vector<CampoCadastro> &v, const QString &pagina)
{
    for (int i = 1; i <= 2; ++i) {
        const QByteArray n = QByteArray::number(i);
        const char *grupo = i == 1 ? "Cartão de Crédito 1" : "Cartão de Crédito 2";
        CampoCadastro numero = comColuna(texto(("CartaoCredito" + n).constData(), 4, "Cartão:", pagina),
                                         ("CARTAO" + n).constData());
        CampoCadastro vencimento = comColuna(texto(("VencCartao" + n).constData(), 2, "Vencimento:", pagina),
                                             ("VENCIMENTO" + n).constData());
        CampoCadastro limite =
            comColuna(campo(("LimiteCartao" + n).constData(), TipoCampo::Valor, 15, "Limite:", pagina, true),
                      ("LIMITE" + n).constData());
        limite.negativos = false;
        for (CampoCadastro c :
             {numero, texto(("Bandeira" + n).constData(), 15, "Bandeira:", pagina, true), vencimento, limite})
            v.push_back(noGrupo(std::move(c), grupo));
    }
}

using Verificacao = std::function<shell::Recusa(ContextoCliente &)>;

// Each field's own check among those Ok runs (FValidaDados), by control name.
const std::map<QString, Verificacao> &verificacoesCliente()
{
    using X = ContextoCliente;
    static const std::map<QString, Verificacao> v = [] {
        std::map<QString, Verificacao> m = {
            {QStringLiteral("Dt_Nascimento"), [](X &x) { return Dt_NascimentoExit2(x.parametros, x.tela); }},
            {QStringLiteral("Dt_Cadastro"), [](X &x) { return Dt_CadastroExit2(x.tela); }},
            {QStringLiteral("Dt_ValCad"), [](X &x) { return Dt_ValCadExit2(x.tela); }},
            {QStringLiteral("Nome"), [](X &x) { return NomeExit2(x.tela); }},
            {QStringLiteral("LimiteCredito"),
             [](X &x) { return FValidaLimiteCredito(x.parametros, x.tela); }},
            {QStringLiteral("Endereco"), [](X &x) { return EnderecoExit2(x.parametros, x.tela); }},
            {QStringLiteral("Bairro"), [](X &x) { return FValidaBairro(x.parametros, x.tela); }},
            {QStringLiteral("Estado"), [](X &x) { return EstadoExit2(x.conexao, x.tela); }},
            {QStringLiteral("CodCidade"), [](X &x) { return CodCidadeExit2(x.conexao, x.tela); }},
            // A number accepted brings its carrier, or empties the carrier when none has its prefix.
            {QStringLiteral("Celular"),
             [](X &x) {
                 shell::Recusa r = CelularExit2(x.tela);
                 const QString celular = x.tela.texto(QStringLiteral("Celular")).trimmed();
                 if (r.aceita() && celular.size() > 2)
                     x.outrosCampos.emplace_back(QStringLiteral("CodOpCel"),
                                                 FOperadoraDoCelular(x.conexao, celular));
                 return r;
             }},
            // Left with Enter, the carrier may be taken from the number.
            {QStringLiteral("CodOpCel"), [](X &x) { return CodOpCelExit2(x.conexao, x.tela, true); }},
            {QStringLiteral("CodTipoPes"), [](X &x) { return CodTipoPesExit2(x.tela); }},
            {QStringLiteral("CGCCPF"),
             [](X &x) -> shell::Recusa { return CGCCPFExit2(x.conexao, x.parametros, x.tela); }},
            {QStringLiteral("InscEst"), [](X &x) { return InscEstExit2(x.parametros, x.tela); }},
            {QStringLiteral("EnderecoNfe"), [](X &x) { return FValidaEnderecoNfe(x.parametros, x.tela); }},
            {QStringLiteral("NumeroNfe"), [](X &x) { return FValidaNumeroNfe(x.parametros, x.tela); }},
            {QStringLiteral("ComplementoNfe"),
             [](X &x) { return FValidaComplementoNfe(x.parametros, x.tela); }},
            {QStringLiteral("CodFornec"), [](X &x) { return CodFornecExit2(x.conexao, x.tela); }},
            {QStringLiteral("EMail"), [](X &x) { return FConfereEmail(x.parametros, x.tela); }},
            {QStringLiteral("TipoCliente"), [](X &x) { return TipoClienteExit2(x.tela); }},
            {QStringLiteral("CartaoCredito1"), [](X &x) { return FValidaCartao(x.tela, 1); }},
            {QStringLiteral("CartaoCredito2"), [](X &x) { return FValidaCartao(x.tela, 2); }},
            {QStringLiteral("VencCartao1"), [](X &x) { return FValidaVencimentoCartao(x.tela, 1); }},
            {QStringLiteral("VencCartao2"), [](X &x) { return FValidaVencimentoCartao(x.tela, 2); }},
            {QStringLiteral("PrazoProtesto"),
             [](X &x) {
                 const QString campo = QStringLiteral("PrazoProtesto");
                 x.tela.define(campo, FPrazoProtesto(x.tela.texto(campo)));
                 return shell::Recusa{};
             }},
            {QStringLiteral("CodPais"),
             [](X &x) {
                 return x.parametros.usaNotaEletronica ? FValidaPais(x.conexao, x.tela) : shell::Recusa{};
             }},
        };
        for (const char *campo : {"CodClasCli", "CodSegmento", "CodVendend1", "CodTranspt", "CodPrazo",
                                  "CodTVenda", "CtCtBred", "CodRota"})
            m[QLatin1String(campo)] = [nome = QString::fromLatin1(campo)](X &x) {
                return FValidaPesquisa(x.conexao, x.tela, nome);
            };
        for (const char *s : {"Cob", "Ent"}) {
            const QString sufixo = QLatin1String(s);
            m[QStringLiteral("Endereco") + sufixo] = [sufixo](X &x) {
                return FValidaEnderecoOutro(x.tela, sufixo);
            };
            m[QStringLiteral("Estado") + sufixo] = [sufixo](X &x) {
                return FValidaEstadoOutro(x.conexao, x.tela, sufixo);
            };
            m[QStringLiteral("CodCidade") + sufixo] = [sufixo](X &x) {
                return FValidaCidadeOutra(x.conexao, x.tela, sufixo);
            };
        }
        return m;
    }();
    return v;
}

// The check over the client form's context: the value typed put among the fields (an empty date as
// the blank mask the checks read), checked, and given back when the check changed it.
shell::VerificacaoComContexto noContexto(const CampoCadastro &campo, Verificacao verifica)
{
    static const QString mascara = QStringLiteral("  /  /    ");
    return [nome = FNomeControle(campo), data = campo.tipo == TipoCampo::Data,
            verifica = std::move(verifica)](shell::ContextoVerificacao &c, const QString &valor) {
        auto *x = dynamic_cast<ContextoCliente *>(&c);
        if (!x)
            return shell::VerificacaoNoContexto{};
        x->tela.define(nome, data && valor.isEmpty() ? mascara : valor);
        shell::VerificacaoNoContexto r{.recusa = verifica(*x), .outrosCampos = std::move(x->outrosCampos)};
        QString depois = x->tela.texto(nome);
        if (data && depois == mascara)
            depois.clear();
        if (depois != valor)
            r.valor = depois;
        return r;
    };
}

// What a new client starts with: registered from the movement date, renewed the settings' days after
// it, a natural person, on the e-mail list, blocked when new clients are.
void iniciais(std::vector<CampoCadastro> &campos)
{
    using F = std::function<db::Valor(db::Conexao &, const shell::Sessao &)>;
    const std::map<QString, F> iniciais = {
        {QStringLiteral("Dt_Cadastro"),
         [](db::Conexao &, const shell::Sessao &s) { return db::Valor(s.dataMovimento()); }},
        {QStringLiteral("Dt_ValCad"),
         [](db::Conexao &c, const shell::Sessao &s) {
             const QDate d = FValidadeProposta(
                 s.dataMovimento(),
                 shell::FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("VALIDADECADASTRO"))
                     .toInt());
             return d.isValid() ? db::Valor(d) : db::Valor();
         }},
        {QStringLiteral("CodTipoPes"),
         [](db::Conexao &, const shell::Sessao &) { return db::Valor(QStringLiteral("F")); }},
        {QStringLiteral("MalaDireta"),
         [](db::Conexao &, const shell::Sessao &) { return db::Valor(QStringLiteral("S")); }},
        {QStringLiteral("CliBloqueado"),
         [](db::Conexao &c, const shell::Sessao &) {
             return db::Valor(shell::FValorParametro(c, QStringLiteral("PARACAD"),
                                                     QStringLiteral("BLOQCLIAOCADASTRAR")) == u"S"
                                  ? QStringLiteral("S")
                                  : QStringLiteral("N"));
         }},
    };
    for (CampoCadastro &c : campos)
        if (const auto it = iniciais.find(FNomeControle(c)); it != iniciais.end())
            c.inicial = it->second;
}

std::vector<CampoCadastro> camposCliente()
{
    const QString &p1 = kDadosIniciais, &p2 = kComplementares, &p3 = kCobranca, &p4 = kPessoais;
    std::vector<CampoCadastro> v = {
        campo("CliBloqueado", TipoCampo::Marca, 1, "Bloqueado", p1, true),
        // Ticked: the client is not active.
        comColuna(campo("Desativado", TipoCampo::Marca, 1, "Desativado", p1, true), "ATIVO"),
        campo("Dt_Cadastro", TipoCampo::Data, 10, "Cliente Desde:", p1),
        campo("Dt_ValCad", TipoCampo::Data, 10, "Renovar em:", p1, true),
        texto("Nome", 60, "Nome:", p1),
        texto("NomeFantasia", 50, "Nome Fantasia:", p1),
        pessoa(),
        campo("CGCCPF", TipoCampo::Documento, 18, "CNPJ/CPF:", p1, true),
        texto("InscEst", 15, "Insc. Est.:", p1),
        texto("InscMunicipal", 15, "Insc. Mun.:", p1, true),
        texto("Endereco", 60, "Endereço:", p1),
        texto("Bairro", 30, "Bairro:", p1),
        estado("Estado", p1),
        cidade("CodCidade", p1),
        cep("Cep", "CEP (F9):", p1),
        texto("Fone", 15, "Fone:", p1),
        texto("Fax", 15, "Fax:", p1, true),
        texto("PrefixCelular", 4, "DDD Celular:", p1),
        texto("Celular", 20, "Celular:", p1, true),
        texto("Contato", 50, "Contato:", p1),
        campo("LimiteCredito", TipoCampo::Valor, 15, "Limite Crédito:", p1, true),
        semNegativos(campo("PrazoProtesto", TipoCampo::Inteiro, 4, "Prazo Protesto:", p1)),
        campo("ProtestarCliente", TipoCampo::Marca, 1, "Protestar Cliente", p1, true),
        campo("Dt_Nascimento", TipoCampo::Data, 10, "Nascimento:", p1),
        comColuna(campo("MalaDireta", TipoCampo::Marca, 1, "Ml. Direta Elet.", p1, true), "MALADIRETAELETR"),
        codificado(u"CodOpCel", 3, "Operadora:", p1),
        codificado(u"CodPais", 4, "País:", p1, true),

        codificado(u"CodClasCli", 3, "Status:", p2),
        codificado(u"CodSegmento", 3, "Segmento:", p2),
        codificado(u"CodVendend1", 4, "Vendedor:", p2),
        codificado(u"CodTranspt", 4, "Transportadora:", p2),
        codificado(u"CodPrazo", 3, "Prazo Pagto.:", p2),
        contaContabil(),
        codificado(u"CodTVenda", 4, "Tipo de Venda:", p2),
        codificado(u"CodRota", 5, "Rota:", p2),
        texto("EMail", 60, "E-Mail:", p2),
        texto("HomePage", 30, "Home Page:", p2, true),
        texto("CodFornec", 6, "Fornecedor:", p2),
        tipoCliente(),
        campo("RetemIss", TipoCampo::Marca, 1, "Retém ISS", p2),
        campo("RetemPisConfis", TipoCampo::Marca, 1, "Retém Pis/Cofins", p2, true),
        campo("OptanteSimples", TipoCampo::Marca, 1, "Optante pelo \"Simples\"", p2, true),
        // The grace days at the PDV only where the general grace is in use.
        daInstalacao(
            semNegativos(campo("CarenciaDebitoPDV", TipoCampo::Inteiro, 4, "Carência Débito PDV:", p2)),
            "CARENCIADEBITOPDV", [](const QString &v) { return v.trimmed().toInt() != 0; }),
        daInstalacao(
            comColuna(campo("DespesasAcessorias", TipoCampo::Valor, 15, "Despesa Acessória NF:", p2, true),
                      "OUTRASDESPESASNF"),
            "DESPACESSORIACLIENTE", [](const QString &v) { return v.trimmed() == u"S"; }),
        observacao(),
    };
    for (const char *s : {"Cob", "Ent"}) {
        const char *grupo = QLatin1String(s) == u"Cob" ? "Cobrança" : "Entrega";
        const QByteArray sufixo(s);
        v.push_back(noGrupo(texto(("Endereco" + sufixo).constData(), 60, "Endereço:", p3), grupo));
        v.push_back(noGrupo(texto(("Bairro" + sufixo).constData(), 30, "Bairro:", p3), grupo));
        v.push_back(noGrupo(estado(("Estado" + sufixo).constData(), p3), grupo));
        v.push_back(noGrupo(cidade(("CodCidade" + sufixo).constData(), p3), grupo));
        v.push_back(noGrupo(cep(("Cep" + sufixo).constData(), "CEP:", p3), grupo));
    }
    // The invoice address is a row of the complement: no column of CLIENTE.
    const char *nfe = "Endereço Nota Fiscal Eletrônica";
    for (CampoCadastro c : {texto("EnderecoNfe", 40, "Endereço:", p3), texto("NumeroNfe", 5, "Número:", p3),
                            texto("ComplementoNfe", 15, "Complemento:", p3, true)}) {
        c.naTabela = false;
        v.push_back(noGrupo(std::move(c), nfe));
    }
    cartoes(v, p3);
    // The free fields: their captions are the settings' (PARACAD), read when the form opens.
    for (int i = 1; i <= 10; ++i) {
        CampoCadastro c =
            texto(QStringLiteral("EdCampoLivre%1").arg(i).toLatin1().constData(), 20, "", p4, i % 2 == 0);
        c.campo = QStringLiteral("CAMPOLIVRE%1").arg(i);
        c.rotuloDaInstalacao = [i](db::Conexao &cx) {
            const QString nome = shell::FValorParametro(cx, QStringLiteral("PARACAD"),
                                                        QStringLiteral("CAMPOLIVRECLIE%1").arg(i));
            return nome.isEmpty() ? QString() : nome + u':';
        };
        v.push_back(c);
    }
    for (CampoCadastro &c : v)
        if (const auto it = verificacoesCliente().find(FNomeControle(c)); it != verificacoesCliente().end())
            c.verificaNoContexto = noContexto(c, it->second);
    iniciais(v);
    return v;
}

} // namespace

const std::vector<CadastroDoCodificado> &cadastrosDosCodificados()
{
    static const std::vector<CadastroDoCodificado> c = {
        {u"CodClasCli", u"BtIncluiStatus", u"Inclui Status", u"Cad00020", true},
        {u"CodSegmento", u"BtIncluiSeg", u"Inclui Segmento", u"Cad00030", true},
        {u"CodVendend1", u"BtIncluiVend", u"Inclui Vendedor", u"Cad00015", true},
        {u"CodTranspt", u"BtIncluiTransp", u"Inclui Transportadora", u"CdTran", true},
        {u"CodPrazo", u"BtIncluiPrazo", u"Inclui Prazo de Pagto.", u"Cad00032", true},
        {u"CodOpCel", u"btOperadora", u"Inclui Operadora de Cel.", u"CdOpCel", true},
        {u"CodPais", u"btPaises", u"Inclui Países", u"CadPais", false},
    };
    return c;
}

const CadastroDoCodificado *FCadastroDoCodificado(QStringView campo)
{
    for (const CadastroDoCodificado &c : cadastrosDosCodificados())
        if (campo.compare(QStringView(c.campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

namespace {

// The buttons of the client's own; its state enables them.
shell::BotaoCadastro proprio(const char *nome, const char *legenda, const char *dica = "")
{
    return {.nome = QLatin1String(nome),
            .legenda = QString::fromUtf8(legenda),
            .dica = QString::fromUtf8(dica),
            .quando = shell::BotaoCadastro::Quando::Sempre};
}

shell::BotaoBarra daMaquina(shell::Botao botao, const char *legenda, const char *nome, int tecla = -1)
{
    return {
        .botao = botao, .legenda = QString::fromUtf8(legenda), .nome = QLatin1String(nome), .tecla = tecla};
}

shell::BotaoBarra noLugar(const char *nome)
{
    return {.proprio = QLatin1String(nome)};
}

// A client found by another key than its code, or the refusal of the one typed.
shell::ChaveEncontrada encontrado(const QString &codigo, shell::Recusa senaoAchou)
{
    shell::ChaveEncontrada e;
    if (codigo.isEmpty())
        static_cast<shell::Recusa &>(e) = std::move(senaoAchou);
    e.chave = codigo;
    return e;
}

// F7 goes from the code to the document, the trade name and the phone, and back.
std::vector<shell::OutraChave> outrasChavesCliente()
{
    auto porDocumento = [](db::Conexao &c, const QString &valor) {
        TelaCliente t;
        t.modo = QStringLiteral("C");
        t.buscaPorCnpj = true;
        t.entradaChave = true;
        t.define(QStringLiteral("CGCCPF"), valor);
        const ResultadoChave r = CGCCPFExit2(c, FCarregaParametrosCliente(c), t);
        shell::ChaveEncontrada e;
        static_cast<shell::Recusa &>(e) = r;
        e.chave = r.codigoEncontrado; // found, the check's warnings still shown
        return e;
    };
    auto porFantasia = [](db::Conexao &c, const QString &valor) {
        return encontrado(FClientePorFantasia(c, valor),
                          recusaDoCliente(QStringLiteral("Cliente não cadastrado com este nome fantasia."),
                                          PaginaDadosIniciais, QStringLiteral("NomeFantasia"))
                              .limpando());
    };
    auto porFone = [](db::Conexao &c, const QString &valor) {
        return encontrado(FClientePorFone(c, valor),
                          recusaDoCliente(QStringLiteral("Cliente não cadastrado com este telefone."), {},
                                          QStringLiteral("Fone"))
                              .limpando());
    };
    return {{.campo = QStringLiteral("CGCCPF"),
             .dica = QStringLiteral("Para procurar pelo nome fantasia tecle F7"),
             .localiza = porDocumento},
            {.campo = QStringLiteral("NOMEFANTASIA"),
             .dica = QStringLiteral("Para procurar pelo telefone tecle F7"),
             .localiza = porFantasia},
            {.campo = QStringLiteral("FONE"),
             .dica = QStringLiteral("Para procurar pelo código tecle F7"),
             .localiza = porFone}};
}

} // namespace

const shell::DescricaoCadastro &descricaoCliente()
{
    static const shell::DescricaoCadastro d = [] {
        shell::DescricaoCadastro r{
            .nomeForm = QStringLiteral("FCadClie"),
            .titulo = QStringLiteral("Cadastro de Clientes"),
            .tabela = QStringLiteral("CLIENTE"),
            .entidade = QStringLiteral("Cliente;o"),
            .chave = campo("CodCliente", TipoCampo::Codigo, 8, "Código:", kDadosIniciais),
        };
        r.campos = camposCliente();
        r.botoes = {
            proprio("BtImprimir", "&Imprimir"),
            proprio("BtProcura", "P&rocura", "Consulta através de filtros"),
            proprio("BtEtiqueta", "E&tiquetas", "Emite etiquetas"),
            proprio("BtImportar", "Im&portar"),
            proprio("BtIncluirFoto", "Fo&tos", "Cadastrar uma foto(.BMP)."),
            proprio("btCopiaDados", "Cop&iar"),
            proprio("BtFichaCadastral", "&Ficha Cadastral "),
            proprio("btGruProd", "G. Prod.", "Cadastrar grupos de produto relacionados a este cliente"),
            proprio("BtReceitas", "Recei&tas"),
            proprio("btExportar", "E&xportar", "Exporta o cliente para o banco de dados secundário")};
        // The postal code typed fills the address again.
        r.botoes.push_back(
            {.nome = QStringLiteral("BtBuscaCep"),
             .legenda = QStringLiteral("..."),
             .dica = QStringLiteral("Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."),
             .aoLadoDe = QStringLiteral("Cep")});
        // The cities' register beside each city.
        for (const char *cidade : {"CodCidade", "CodCidadeCob", "CodCidadeEnt"})
            r.botoes.push_back({.nome = QStringLiteral("BtCad") + QLatin1String(cidade),
                                .legenda = QStringLiteral("..."),
                                .dica = QStringLiteral("Inclui cidade"),
                                .aoLadoDe = QLatin1String(cidade)});
        // On the complementary page: the allowed terms and forms, the accounts of every branch.
        r.botoes.push_back({.nome = QStringLiteral("BtIncPrazoForma"),
                            .legenda = QStringLiteral("Co&nd. e Formas de Pag."),
                            .pagina = kComplementares,
                            .quando = shell::BotaoCadastro::Quando::Sempre});
        r.botoes.push_back({.nome = QStringLiteral("btListarContas"),
                            .legenda = QStringLiteral("F12 - Incluir Cta. nas Filiais"),
                            .tecla = 12,
                            .dica = QStringLiteral("F12 - Incluir Cta. nas Filiais"),
                            .pagina = kComplementares,
                            .quando = shell::BotaoCadastro::Quando::Sempre});
        // A coded field whose register adds a missing row opens it from the "..." beside its list.
        for (const shell::CampoCadastro &c : r.campos)
            if (const CadastroDoCodificado *cad =
                    c.listaAoLado ? FCadastroDoCodificado(FNomeControle(c)) : nullptr)
                r.botoes.push_back({.nome = QString::fromUtf16(cad->botao),
                                    .legenda = QStringLiteral("..."),
                                    .dica = QString::fromUtf16(cad->dica),
                                    .aoLadoDe = FNomeControle(c)});
        // Two rows of eleven, so the form fits a 1366-pixel screen. Lista and Ok have no key: F6 is free
        // and F9 goes to the postal code.
        using shell::Botao;
        r.barra = {daMaquina(Botao::Incluir, "F2 &Inclusão", "BtInc"),
                   daMaquina(Botao::Alterar, "F3 &Alteração", "BtAlt"),
                   daMaquina(Botao::Excluir, "F4 &Exclusão", "BtExc"),
                   daMaquina(Botao::Consulta, "F5 &Consulta", "BtCons"),
                   daMaquina(Botao::Pesquisa, "F8 &Pesquisa", "BtPesq"),
                   daMaquina(Botao::Anterior, "A&nterior", "BtAnterior"),
                   daMaquina(Botao::Proximo, "&Próximo", "BtProximo"), noLugar("BtImprimir"),
                   noLugar("BtProcura"), daMaquina(Botao::Lista, "&Lista", "BtLista", 0),
                   noLugar("BtEtiqueta"), noLugar("BtImportar"), noLugar("BtIncluirFoto"),
                   noLugar("btCopiaDados"), noLugar("BtFichaCadastral"), noLugar("btGruProd"),
                   noLugar("BtReceitas"), daMaquina(Botao::Ok, "&Ok", "BtOk", 0),
                   daMaquina(Botao::Cancelar, "&Cancelar", "BtCancelar"),
                   daMaquina(Botao::Voltar, "Voltar", "BtVoltar"), daMaquina(Botao::Sair, "&Sair", "BtSair"),
                   // Shown only where a secondary database is given to the form.
                   noLugar("btExportar")};
        r.botoesPorLinha = 11;
        // Lista opens the client selection.
        r.listaDoForm = true;
        // Pesquisa: the text typed above the grid, matched as the kind chosen before it.
        r.linhaPesquisa = true;
        r.tiposPesquisa = ItensTipoFiltro;
        // An installation may keep level "2" from changing clients.
        r.negados = {{QStringLiteral("2"), Botao::Alterar, QStringLiteral("BloqAltCliNivel2")}};
        r.outrasChaves = outrasChavesCliente();
        // The code typed is held to the client form's own code check, its refusals and wording.
        r.confereChave = [](db::Conexao &c, const QString &chave, shell::ModoTela modo) -> shell::Recusa {
            TelaCliente t;
            t.modo = shell::FLetraModo(modo == shell::ModoTela::Pesquisa ? shell::ModoTela::Consulta : modo);
            t.define(QStringLiteral("CodCliente"), chave);
            return CodClieExit2(c, FCarregaParametrosCliente(c), t);
        };
        r.mensagens.chaveEmBranco = shell::kMsgCodigoEmBrancoPonto;
        r.mensagens.chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoPonto;
        r.mensagens.chaveJaCadastrada = QStringLiteral("Cliente já cadastrado.");
        r.mensagens.confirmaExclusao = PerguntaExclusaoCliente;
        r.dicaChave = QStringLiteral("Para procurar pelo CNPJ/CPF tecle F7");
        // Two pairs of caption and input a row, as the form always had them.
        r.paresPorLinha = 2;
        r.perguntaAbandono = true;
        // A typed code (CodClienteEmp "M") is open with the other fields from the start.
        r.chaveComCampos = true;
        // A client altered or deleted from the screen leaves the form idle.
        r.ociosoAposNaTela = true;
        return r;
    }();
    return d;
}

QString FNomeControle(const shell::CampoCadastro &campo)
{
    return campo.nome.isEmpty() ? campo.campo : campo.nome;
}

const shell::CampoCadastro *FCampoDaColuna(QStringView coluna)
{
    const shell::DescricaoCadastro &d = descricaoCliente();
    if (d.chave.campo.compare(coluna, Qt::CaseInsensitive) == 0)
        return &d.chave;
    for (const CampoCadastro &c : d.campos)
        if (c.campo.compare(coluna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace clientes
