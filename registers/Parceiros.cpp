#include "Parceiros.h"
#include "CamposCadastro.h"
#include "ListasCadastros.h"

#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/servicos/Cep.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"

#include <QRegularExpression>

namespace cadastros {

using shell::CampoCadastro;
using shell::DescricaoCadastro;
using shell::MensagensCadastro;
using shell::PesquisaCampo;
using shell::TipoCampo;

using namespace campos;

namespace {

MensagensCadastro mensagens(const QString &branco, const QString &ja, const QString &nao,
                            const QString &vazia, const QString &exclusao)
{
    return {branco, ja, nao, vazia, exclusao};
}

bool existe(db::Conexao &c, const QString &sql, const QString &parametro, const QString &valor)
{
    return !c.consultar(sql, {{parametro, valor}}).vazio();
}

bool estadoCadastrado(db::Conexao &c, const QString &uf)
{
    return existe(c, QStringLiteral("SELECT 1 AS X FROM ESTADOS WHERE ESTADO = :PESTADO"),
                  QStringLiteral("PESTADO"), uf);
}

bool paracadS(db::Conexao &c, const char *coluna)
{
    if (!shell::FExisteCampo(c, QStringLiteral("PARACAD"), QLatin1String(coluna)))
        return false;
    const auto r =
        c.consultar(QStringLiteral("SELECT FIRST 1 %1 AS V FROM PARACAD").arg(QLatin1String(coluna)));
    return !r.vazio() && r.primeira().texto(u"V").trimmed() == QLatin1String("S");
}

QString somenteDigitos(QString s)
{
    return s.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.')).trimmed();
}

// Names, addresses and codes are kept in capitals; e-mail and home page as typed.
std::vector<CampoCadastro> emMaiusculas(std::vector<CampoCadastro> campos)
{
    for (CampoCadastro &c : campos)
        if (c.tipo == TipoCampo::Texto && c.campo != QLatin1String("EMAIL") &&
            c.campo != QLatin1String("HOMEPAGE"))
            c.maiusculas = true;
    return campos;
}

void integraParceiro(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                     const RegistroParceiro &r, const QString &acao)
{
    PGravaIntegracaoParceiro(c, d, r, acao, sessao.UsarIntegracao);
}

} // namespace

// ---------------------------------------------------------------- descriptions

const DescricaoCadastro &descricaoTransportadoras()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadTrans"),
        .titulo = QStringLiteral("Cadastro de Transportadoras"),
        .tabela = QStringLiteral("TRANSPT"),
        .entidade = QStringLiteral("Transportadora;a"),
        .chave = codigo("CODTRANSPT", 4, "Código"),
        .chaveDigitada = false,
        .campos = emMaiusculas({
            lado(exigido(texto("NOME", 35, "Nome"), "O nome da transportadora não pode ficar em Branco!")),
            exigido(texto("ENDERECO", 50, "Endereço"), "O endereco não pode ficar em Branco!"),
            lado(texto("BAIRRO", 30, "Bairro")),
            exigido(texto("ESTADO", 2, "Estado"), "O Estado não pode ficar em Branco!"),
            lado(exigido(pesquisa("CODCIDADE", 5, "Cidade", pesquisaCidades()), shell::kMsgCidadeEmBranco)),
            lado(tipo(TipoCampo::Cep, "CEP", "CEP")),
            texto("PESSOA_FJ", 1, "Pessoa (F/J)"),
            lado(tipo(TipoCampo::Documento, "CGCCPF", "CNPJ/CPF")),
            lado(texto("PLACA", 7, "Placa")),
            texto("INSCEST", 15, "Insc. Estadual"),
            lado(texto("FONE", 15, "Telefone")),
            lado(texto("FAX", 15, "Fax")),
            texto("CONTATO", 30, "Contato"),
            lado(texto("LOCALATUACAO", 50, "Local de Atuação")),
            marca("CADFORNECEDOR", "Cad. em Fornecedor"),
            lado(texto("CODEMFORNECE", 6, "Cod. Fornecedor")),
            texto("EMAIL", 100, "E-mail"),
            lado(texto("HOMEPAGE", 100, "Home Page")),
            texto("INSCMUNICIPAL", 15, "Insc. Municipal"),
            lado(marca("TRANSPORTEPROPRIO", "Transporte Próprio")),
        }),
        .mensagens = mensagens(shell::kMsgCodigoEmBranco, shell::kMsgCodigoJaCadastrado,
                               shell::kMsgCodigoNaoCadastrado, "Não há nenhuma transportadora cadastrada!",
                               shell::kMsgConfirmaExclusaoMaiuscula),
        .lista = &listaTransportadoras(),
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoClassesCliente()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdClCli"),
        .titulo = QStringLiteral("Cadastro de Status de Clientes"),
        .tabela = QStringLiteral("CLASCLI"),
        .entidade = QStringLiteral("Classificação de cliente;a"),
        .chave = codigo("CODCLASCLI", 3, "Código"),
        .campos =
            emMaiusculas({exigido(texto("DESCRICAO", 20, "Descrição"), shell::kMsgDescricaoEmBrancoEspaco)}),
        .mensagens = mensagens("Código não pode ficar em branco !", shell::kMsgCodigoJaCadastradoEspaco,
                               shell::kMsgCodigoNaoCadastradoEspaco, "Não existe nenhum cliente cadastrado !",
                               "Confirma Exclusão desta classificação de Cliente ?"),
        .lista = &listaClassesCliente(),
        .propoeCodigo = true,
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoPracas()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdPracTr"),
        .titulo = QStringLiteral("Cadastro de Praça de Trabalho"),
        .tabela = QStringLiteral("PRACTRA"),
        .entidade = QStringLiteral("Praça de trabalho;a"),
        .chave = codigo("CODPRACA", 4, "Código:"),
        .campos = emMaiusculas({exigido(texto("DESCRICAO", 40, "Descrição:"), shell::kMsgDescricaoEmBranco),
                                exigido(pesquisa("CODCIDADE", 5, "Cidade", pesquisaCidades()),
                                        "Código da Cidade não pode ficar em branco!")}),
        .mensagens = mensagens(shell::kMsgCodigoEmBranco, "Cidade já cadastrada para esta praça!",
                               shell::kMsgCodigoNaoCadastrado, shell::kMsgSemClassificacoes,
                               "Você deseja excluir esta praça com todas as cidades relacionadas a ela?"),
        .lista = &listaPracas(),
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c, const shell::Sessao &) { return FProximaPraca(c); },
        .validaRegistro = FValidaParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoCidades()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadCid"),
        .titulo = QStringLiteral("Cadastro de Cidades"),
        .tabela = QStringLiteral("CIDADES"),
        .entidade = QStringLiteral("Cidade;a"),
        .chave = codigo("CODCIDADE", 5, "Código"),
        .chaveDigitada = false,
        .campos = emMaiusculas(
            {exigido(texto("CIDADE", 30, "Cidade"), "O nome da cidade não pode ficar em branco!"),
             exigido(texto("ESTADO", 2, "Estado"), "O Estado não pode ficar em Branco!"),
             texto("CODMUNICIPIO", 7, "Código IBGE"), texto("CODSIAFI", 10, "Código SIAFI")}),
        .mensagens = mensagens("Código da Cidade não pode ficar em branco!", "Cidade já cadastrada!",
                               shell::kMsgCodigoCidadeNaoCadastrada, "Não há nenhuma cidade cadastrada!",
                               "Confirma a exclusão desta cidade?"),
        .lista = &listaCidades(),
        .bloqueiosExclusao = {{QStringLiteral("TRANSPT"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por transportadoras: não pode ser excluída!")},
                              {QStringLiteral("PRACTRA"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por praças de trabalho: não pode ser excluída!")},
                              {QStringLiteral("CLIENTE"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por clientes: não pode ser excluída!")},
                              {QStringLiteral("FORNECE"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por fornecedores: não pode ser excluída!")},
                              {QStringLiteral("FILIAIS"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por filiais: não pode ser excluída!")},
                              {QStringLiteral("BAIRROS"), QStringLiteral("CODCIDADE"),
                               QStringLiteral("Cidade usada por bairros: não pode ser excluída!")}},
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoSegmentos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CdSegm"),
        .titulo = QStringLiteral("Cadastro de Segmento de Mercado"),
        .tabela = QStringLiteral("CADSEGM"),
        .entidade = QStringLiteral("Segmento;o"),
        .chave = codigo("CODSEGMENTO", 3, "Código"),
        .campos = emMaiusculas({exigido(texto("DESCRICAO", 40, "Descrição"),
                                        "A descrição do segmento não pode ficar em branco!"),
                                marca("RETEMPISCOFINS", "Retém PIS/COFINS")}),
        .mensagens = mensagens("Código do segmento não pode ficar em branco!", "Segmento já cadastrado!",
                               "Segmento não cadastrado!", "Não há nenhum segmento cadastrado!",
                               "Confirma a exclusão deste segmento?"),
        .lista = &listaSegmentos(),
        .bloqueiosExclusao = {{QStringLiteral("CLIENTE"), QStringLiteral("CODSEGMENTO"),
                               QStringLiteral("Segmento usado por clientes: não pode ser excluído!")}},
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoTiposFornecedor()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadTipFor"),
        .titulo = QStringLiteral("Cadastro de Tipos de Fornecedores"),
        .tabela = QStringLiteral("TIPOFOR"),
        .entidade = QStringLiteral("Tipo de fornecedor;o"),
        .chave = codigo("CODTIPO", 3, "Código"),
        .campos = emMaiusculas({exigido(texto("DESCTIPO", 30, "Descrição"),
                                        "A descrição do tipo de fornecedor não pode ficar em branco!")}),
        .mensagens =
            mensagens("Código do tipo não pode ficar em branco!", "Tipo de fornecedor já cadastrado!",
                      "Tipo de fornecedor não cadastrado!", "Não há nenhum tipo de fornecedor cadastrado!",
                      "Confirma a exclusão deste tipo de fornecedor?"),
        .lista = &listaTiposFornecedor(),
        .bloqueiosExclusao = {{QStringLiteral("FORNECE"), QStringLiteral("CODTIPO"),
                               QStringLiteral(
                                   "Tipo de fornecedor usado por fornecedores: não pode ser excluído!")}},
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoContasContabeis()
{
    // The reduced code is an integer: typed, not zero-padded. The form goes by the name the menu
    // grants it under, so that its access level is found.
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadCtCt"),
        .titulo = QStringLiteral("Plano de contas - Contábeis"),
        .tabela = QStringLiteral("CONTACT"),
        .entidade = QStringLiteral("Conta contábil;a"),
        .chave = digitos(inteiro("CONTAREDU", 9, "Código Reduzido")),
        .campos = emMaiusculas(
            {exigido(texto("CONTAANAL", 20, "Conta Analítica"),
                     "A conta analítica não pode ficar em branco!"),
             exigido(texto("DESCRICAO", 50, "Descrição"), "A descrição da conta não pode ficar em branco!"),
             limitado(texto("NATLANCAMENTOS", 1, "Natureza dos Lançamentos (C/D/I)"), {"", "C", "D", "I"},
                      "Natureza dos lançamentos inválida. Use C, D ou I."),
             limitado(texto("NATSALDO", 1, "Natureza do Saldo (C/D/I)"), {"", "C", "D", "I"},
                      "Natureza do saldo inválida. Use C, D ou I."),
             limitado(texto("ANALSINT", 1, "Analítica/Sintética (A/S)"), {"", "A", "S"},
                      "Informe A (analítica) ou S (sintética)!"),
             inteiro("GRAU", 2, "Grau"), pesquisa("CODEMPRESA", 2, "Filial", pesquisaFiliais())}),
        .mensagens = mensagens("O código reduzido não pode ficar em branco!", "Conta contábil já cadastrada!",
                               "Conta contábil não cadastrada!", "Não há nenhuma conta contábil cadastrada!",
                               "Confirma a exclusão desta conta contábil?"),
        .lista = &listaContasContabeis(),
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

const DescricaoCadastro &descricaoContasCaixa()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadPContas"),
        .titulo = QStringLiteral("Cadastro de Contas Caixa"),
        .tabela = QStringLiteral("PCONTAS"),
        .entidade = QStringLiteral("Conta caixa;a"),
        .chave = digitos(texto("CONTACX", 7, "Conta")),
        .campos = emMaiusculas(
            {exigido(texto("DESCRICAO", 40, "Descrição"), "A descrição da conta não pode ficar em branco!"),
             limitado(exigido(texto("DC", 1, "Débito/Crédito (D/C)"), "Informe D (débito) ou C (crédito)!"),
                      {"D", "C"}, "Informe D (débito) ou C (crédito)!")}),
        .mensagens = mensagens("A conta não pode ficar em branco!", "Conta caixa já cadastrada!",
                               "Conta caixa não cadastrada!", "Não há nenhuma conta caixa cadastrada!",
                               "Confirma a exclusão desta conta caixa?"),
        .lista = &listaContasCaixa(),
        .validaRegistro = FValidaParceiro,
        .registraMudanca = integraParceiro,
    };
    return d;
}

std::vector<const DescricaoCadastro *> cadastrosParceiros()
{
    return {&descricaoTransportadoras(), &descricaoClassesCliente(), &descricaoPracas(),
            &descricaoCidades(),         &descricaoSegmentos(),      &descricaoTiposFornecedor(),
            &descricaoContasContabeis(), &descricaoContasCaixa()};
}

// ---------------------------------------------------------------- checks

QString FPreencheCepTransportadora(db::Conexao &conexao, RegistroParceiro &r)
{
    const QString cep = somenteDigitos(textoDe(r, "CEP"));
    for (const char *campo : {"ENDERECO", "BAIRRO", "ESTADO", "CODCIDADE"})
        if (!textoDe(r, campo).isEmpty())
            return {};
    if (cep.isEmpty())
        return {};
    shell::EnderecoCep endereco;
    QString achado;
    shell::PPesquisaCep(conexao, endereco, cep, achado);
    if (achado.isEmpty()) {
        r[QStringLiteral("CEP")] = db::Nulo;
        return QStringLiteral("CEP não encontrado!");
    }
    r[QStringLiteral("CEP")] = cep;
    const std::pair<const char *, QString> campos[] = {{"ENDERECO", endereco.Endereco},
                                                       {"BAIRRO", endereco.Bairro},
                                                       {"ESTADO", endereco.UF},
                                                       {"CODCIDADE", endereco.CodCidade}};
    for (const auto &[campo, valor] : campos)
        if (!valor.trimmed().isEmpty())
            r[QLatin1String(campo)] = valor.trimmed();
    return {};
}

QString FValidaPlaca(const QString &placa)
{
    const QString p = placa.trimmed().toUpper();
    int letras = 0;
    while (letras < p.size() && p[letras].isLetter())
        ++letras;
    const QString inicio = p.left(letras), fim = p.mid(letras);
    if (!inicio.isEmpty() && inicio.size() != 3)
        return QStringLiteral("A placa inicial deve conter 3 caracters!");
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*$"));
    if (!fim.isEmpty() && (fim.size() != 4 || !digitos.match(fim).hasMatch()))
        return QStringLiteral("A placa final deve conter 4 caracters!");
    return {};
}

shell::Recusa FValidaTransportadora(db::Conexao &conexao, RegistroParceiro &r)
{
    return FValidaParceiro(conexao, descricaoTransportadoras(), r);
}

namespace {

shell::Recusa validaTransportadora(db::Conexao &conexao, RegistroParceiro &r, QStringList avisos)
{
    const QString estado = textoDe(r, "ESTADO").toUpper();
    if (!estadoCadastrado(conexao, estado))
        return recusa(QStringLiteral("O Estado não está cadastrado"), "ESTADO");
    const QString cidade = textoDe(r, "CODCIDADE");
    if (conexao
            .consultar(QStringLiteral(
                           "SELECT 1 AS X FROM CIDADES WHERE CODCIDADE = :PCODCIDADE AND ESTADO = :PESTADO"),
                       {{QStringLiteral("PCODCIDADE"), cidade}, {QStringLiteral("PESTADO"), estado}})
            .vazio())
        return recusa(shell::kMsgCodigoCidadeNaoCadastrada, "CODCIDADE");

    QString pessoa = textoDe(r, "PESSOA_FJ").toUpper();
    if (!pessoa.isEmpty() && pessoa != QLatin1String("F") && pessoa != QLatin1String("J")) {
        // Warned about and stored empty, as the kind list allows no other letter.
        avisos << QStringLiteral("Tipo de Pessoa inválido!");
        pessoa.clear();
    }
    r[QStringLiteral("PESSOA_FJ")] = pessoa.isEmpty() ? db::Nulo : db::Valor(pessoa);

    const bool bloqueiaCgc = paracadS(conexao, "BLOQCGCINVTRN");
    const QString documento = shell::digitosDocumento(textoDe(r, "CGCCPF"));
    r[QStringLiteral("CGCCPF")] = documento.isEmpty() ? db::Nulo : db::Valor(documento);
    if (documento.isEmpty()) {
        if (bloqueiaCgc)
            return recusa(shell::kMsgCnpjCpfEmBranco, "CGCCPF");
        avisos << QStringLiteral("Atenção: CNPJ/CPF está em branco!");
    } else if (!pessoa.isEmpty() && !shell::FValidaCpfCnpj(documento, pessoa)) {
        // The CNPJ is checked on Ok as well: an invalid number is never stored unannounced.
        const QString m =
            pessoa == QLatin1String("F") ? shell::kMsgCpfInvalidoMaiusculo : shell::kMsgCgcInvalido;
        if (bloqueiaCgc)
            return recusa(m, "CGCCPF");
        avisos << m;
    }

    const bool bloqueiaIe = paracadS(conexao, "BLOQIEINVTRN");
    const QString ie = textoDe(r, "INSCEST").toUpper();
    if (ie.isEmpty() && pessoa != QLatin1String("F")) {
        if (bloqueiaIe)
            return recusa(QStringLiteral("Inscrição Estadual não pode ficar em branco!"), "INSCEST");
        avisos << QStringLiteral("Atenção: Inscrição Estadual está em branco!");
    } else if (!ie.isEmpty() && !ie.contains(QLatin1String("ISENT")) && pessoa != QLatin1String("F")) {
        const shell::ValidadorInscricao valida = shell::validadorInscricao(estado);
        if (!valida)
            return recusa(shell::kMsgEstadoInvalidoFavorVerificar, "ESTADO");
        if (!valida(ie)) {
            if (bloqueiaIe)
                return recusa(shell::kMsgInscricaoInvalidaParaEstado, "INSCEST");
            avisos << shell::kMsgInscricaoInvalidaParaEstado;
        }
    }

    const QString placa = FValidaPlaca(textoDe(r, "PLACA"));
    if (!placa.isEmpty())
        return recusa(placa, "PLACA");
    return shell::avisosDoRegistro(avisos);
}

} // namespace

shell::Recusa FValidaParceiro(db::Conexao &conexao, const DescricaoCadastro &d, RegistroParceiro &r)
{
    // The description's rules: required fields first, then the listed letters (kept in capitals).
    for (const bool exigidos : {true, false})
        for (const CampoCadastro &c : d.campos) {
            if (exigidos && !c.obrigatorio)
                continue;
            const QString v = textoDe(r, c.campo).toUpper();
            const QString erro = shell::FValidaCampo(c, v.isEmpty() ? db::Nulo : db::Valor(v));
            if (!erro.isEmpty())
                return shell::recusaDoRegistro(erro, c.campo);
        }
    if (&d == &descricaoTransportadoras())
        return validaTransportadora(conexao, r, {});
    if (&d == &descricaoCidades() && !estadoCadastrado(conexao, textoDe(r, "ESTADO").toUpper()))
        return recusa(QStringLiteral("O Estado não está cadastrado!"), "ESTADO");
    if (&d == &descricaoPracas() &&
        conexao
            .consultar(QStringLiteral("SELECT 1 AS X FROM CIDADES WHERE CODCIDADE = :PCODCIDADE"),
                       {{QStringLiteral("PCODCIDADE"), textoDe(r, "CODCIDADE")}})
            .vazio())
        return recusa(shell::kMsgCodigoCidadeNaoCadastrada, "CODCIDADE");
    return {};
}

void PGravaIntegracaoParceiro(db::Conexao &conexao, const DescricaoCadastro &d, const RegistroParceiro &r,
                              const QString &acao, bool integracao)
{
    if (!integracao)
        return;
    // The integration knows these three by their old names.
    QString tabela = d.tabela;
    if (&d == &descricaoTransportadoras())
        tabela = QStringLiteral("Transpt");
    else if (&d == &descricaoClassesCliente())
        tabela = QStringLiteral("ClasCli");
    else if (&d == &descricaoPracas())
        tabela = QStringLiteral("PracTra");
    QString entidade, genero;
    shell::PSeparaEntidade(d.entidade, entidade, genero);
    shell::PGravaMvInteg(conexao, tabela, textoDe(r, d.chave.campo) + QLatin1Char(';'), acao,
                         camposIntegracao(d, r, acao), entidade);
}

// ---------------------------------------------------------------- work areas

QString FProximaPraca(db::Conexao &conexao)
{
    const auto r = conexao.consultar(QStringLiteral("SELECT MAX(CODPRACA) AS M FROM PRACTRA"));
    const qint64 n = r.vazio() ? 0 : r.primeira().texto(u"M").trimmed().toLongLong();
    return shell::FZeroEsquerda(QString::number(n + 1), 4);
}

namespace {

RegistroParceiro linhaPraca(const QString &codPraca, const QString &descricao, const QString &codCidade)
{
    return {{QStringLiteral("CODPRACA"), codPraca},
            {QStringLiteral("DESCRICAO"), descricao},
            {QStringLiteral("CODCIDADE"), codCidade}};
}

} // namespace

QString FIncluiCidadePraca(db::Conexao &conexao, const QString &codPraca, const QString &descricao,
                           const QString &codCidade, bool integracao)
{
    if (!conexao
             .consultar(
                 QStringLiteral(
                     "SELECT 1 AS X FROM PRACTRA WHERE CODPRACA = :PCODPRACA AND CODCIDADE = :PCODCIDADE"),
                 {{QStringLiteral("PCODPRACA"), codPraca}, {QStringLiteral("PCODCIDADE"), codCidade}})
             .vazio())
        return QStringLiteral("Cidade Já cadastrada para esta praça.");
    db::Transacao t(conexao);
    conexao.executar(QStringLiteral("INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) "
                                    "VALUES (:PCODPRACA, :PDESCRICAO, :PCODCIDADE)"),
                     {{QStringLiteral("PCODPRACA"), codPraca},
                      {QStringLiteral("PDESCRICAO"), descricao},
                      {QStringLiteral("PCODCIDADE"), codCidade}});
    PGravaIntegracaoParceiro(conexao, descricaoPracas(), linhaPraca(codPraca, descricao, codCidade),
                             QStringLiteral("I"), integracao);
    t.confirmar();
    return {};
}

void PAlteraCidadePraca(db::Conexao &conexao, const QString &codPraca, const QString &cidadeAntiga,
                        const QString &descricao, const QString &codCidade, bool integracao)
{
    db::Transacao t(conexao);
    conexao.executar(QStringLiteral("UPDATE PRACTRA SET DESCRICAO = :PDESCRICAO, CODCIDADE = :PCODCIDADE "
                                    "WHERE CODPRACA = :PCODPRACA AND CODCIDADE = :PANTIGA"),
                     {{QStringLiteral("PDESCRICAO"), descricao},
                      {QStringLiteral("PCODCIDADE"), codCidade},
                      {QStringLiteral("PCODPRACA"), codPraca},
                      {QStringLiteral("PANTIGA"), cidadeAntiga}});
    PGravaIntegracaoParceiro(conexao, descricaoPracas(), linhaPraca(codPraca, descricao, codCidade),
                             QStringLiteral("A"), integracao);
    t.confirmar();
}

void PExcluiPraca(db::Conexao &conexao, const QString &codPraca, bool integracao)
{
    db::Transacao t(conexao);
    const auto linhas = conexao.consultar(
        QStringLiteral("SELECT CODCIDADE FROM PRACTRA WHERE CODPRACA = :PCODPRACA ORDER BY CODCIDADE"),
        {{QStringLiteral("PCODPRACA"), codPraca}});
    for (int i = 0; i < linhas.quantidade(); ++i) {
        const QString cidade = linhas[i].texto(u"CODCIDADE");
        PGravaIntegracaoParceiro(conexao, descricaoPracas(), linhaPraca(codPraca, {}, cidade),
                                 QStringLiteral("E"), integracao);
        conexao.executar(
            QStringLiteral("DELETE FROM PRACTRA WHERE CODPRACA = :PCODPRACA AND CODCIDADE = :PCODCIDADE"),
            {{QStringLiteral("PCODPRACA"), codPraca}, {QStringLiteral("PCODCIDADE"), cidade}});
    }
    t.confirmar();
}

// ---------------------------------------------------------------- seller route filter

QString FValidaRota(db::Conexao &conexao, QString &codigo)
{
    if (codigo.trimmed().isEmpty()) {
        codigo.clear();
        return {};
    }
    codigo = shell::FZeroEsquerda(codigo.trimmed(), 5);
    if (!shell::FExisteTabela(conexao, QStringLiteral("ROTAS")) ||
        conexao
            .consultar(QStringLiteral("SELECT 1 AS X FROM ROTAS WHERE CODROTA = :PCODROTA"),
                       {{QStringLiteral("PCODROTA"), codigo}})
            .vazio())
        return QStringLiteral("Rota não cadastrada !");
    return {};
}

} // namespace cadastros
