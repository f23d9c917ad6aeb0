#include "VerificacoesProduto.h"

#include "products/CsosnDao.h"
#include "products/MensagensProdutos.h"
#include "products/NumeracaoProduto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>

namespace produtos {

using shell::TipoMensagem;

namespace {

// A row of a table by one key; the table and column are program constants, the value is bound.
bool existe(db::Conexao &c, const char *tabela, const char *coluna, const QString &valor)
{
    return !c.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM %1 WHERE %2 = :PVALOR")
                            .arg(QLatin1String(tabela), QLatin1String(coluna)),
                        {{QStringLiteral("PVALOR"), valor}})
                .vazio();
}

const QString kAlerta = QStringLiteral("Alerta");

// Accented letters and their plain twins, position by position.
const QString kAcentuados = QStringLiteral("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
const QString kSemAcento = QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
const QString kRemovidos = QStringLiteral("&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~");

bool positivo(const Decimal &d)
{
    return d.sinal() > 0;
}

} // namespace

shell::Recusa recusaDoProduto(const QString &mensagem, const QString &campo, TipoMensagem tipo,
                              const QString &pagina, const QString &subpagina)
{
    shell::Recusa r = shell::Recusa::de(mensagem, campo, tipo);
    // A refusal without a text still stops and focuses the field.
    r.silenciosa = mensagem.isEmpty();
    r.pagina = subpagina.isEmpty() ? pagina : pagina + u'/' + subpagina;
    return r;
}

using RV = shell::Recusa;

void PLeRegimeTributario(db::Conexao &conexao, const QString &codEmpresa, QString &regime)
{
    regime.clear();
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARANFE"), QStringLiteral("CODREGTRIBUT")))
        return;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (!r.vazio())
        regime = r.primeira().texto(u"CODREGTRIBUT").trimmed();
}

bool FExigeCsosn(db::Conexao &conexao, const QString &codEmpresa)
{
    if (!shell::FUsaNFe(conexao, codEmpresa))
        return false;
    QString regime;
    PLeRegimeTributario(conexao, codEmpresa, regime);
    return regime == u"1";
}

ParametrosProduto FCarregaParametrosProduto(db::Conexao &c, const shell::Sessao &sessao)
{
    ParametrosProduto p;
    p.codEmpresa = sessao.CodEmpresaAtual;
    p.anoBase = sessao.AnoBase;
    p.esquemaCodigo = FEsquemaCodigo(c);
    const char *precos[] = {"PRECOPRODUTO1", "PRECOPRODUTO2", "PRECOPRODUTO3", "PRECOPRODUTO4"};
    for (int i = 0; i < 4; ++i)
        p.precoProduto[std::size_t(i)] = FValorParametro(c, "PARAFAT", precos[i]);
    p.calcTxLucro = FValorParametro(c, "PARAFAT", "CALCTXLUCRO");
    p.controleSerie = FValorParametro(c, "PARAFAT", "CONTROLESERIE") == u"S";
    p.controleLote = FValorParametro(c, "PARAFAT", "CONTROLELOTE") == u"S";
    p.controleReceituario = FValorParametro(c, "PARAFAT", "CONTROLERECEITUARIO") == u"S";
    p.controleGrade = FValorParametro(c, "PARAFAT", "CONTROLEGRADE") == u"S";
    p.aceitaCustoZero = FValorParametro(c, "PARAFAT", "ACEITACUSTOZERO") != u"N";
    p.repetirRef = FValorParametro(c, "PARAFAT", "REPETIRREF") != u"N";
    p.farmaciaPopular = FValorParametro(c, "PARACAD", "CONTROLAFARMACIAPOPULAR") != u"N";
    p.controleEntrega = FValorParametro(c, "PARAFAT", "UTILIZACONTROLEENTREGA") == u"S";
    p.icmsPorRegiao = FValorParametro(c, "PARACAD", "ICMSPORREGIAO") == u"S";
    p.modoOtica = FValorParametro(c, "PARACAD", "GRAVARRECEITAS") == u"P" &&
                  FValorParametro(c, "PARACAD", "DADOSOFTALMOLOGICOSCLI") == u"S";
    p.importaCfop = FValorParametro(c, "PARANF", "IMPORTACFOPORCPDV") == u"S";
    p.usaNFe = shell::FUsaNFe(c, p.codEmpresa);
    p.usaNFSe = shell::FUsaNFSe(c, p.codEmpresa);
    p.exigeCsosn = FExigeCsosn(c, p.codEmpresa);
    if (shell::FExisteCampo(c, QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA"))) {
        const db::Resultado r =
            c.consultar(QStringLiteral("SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                        {{QStringLiteral("PCODEMPRESA"), p.codEmpresa}});
        if (!r.vazio())
            p.prefeitura = int(r.primeira().inteiro(u"PREFEITURA"));
    }
    p.geraProdutoDoServico = sessao.variante(VarianteProdutoRelacionado);
    return p;
}

// ---- texts

QString FRemoveEspacosDuplos(const QString &texto)
{
    QString s = texto.trimmed();
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

QString FRemoveAcentos(const QString &texto)
{
    const QString s = texto.trimmed();
    QString r;
    r.reserve(s.size());
    for (const QChar ch : s) {
        if (kRemovidos.contains(ch))
            continue;
        const qsizetype i = kAcentuados.indexOf(ch);
        r += i >= 0 ? kSemAcento.at(i) : ch;
    }
    return r;
}

QString FCaracteresProibidosDescricao()
{
    return kRemovidos + kAcentuados;
}

std::optional<shell::Aviso> PLimpaDescricao(std::array<QString, 3> &descricoes, int indice, bool todas)
{
    auto limpa = [](const QString &s) { return FRemoveEspacosDuplos(FRemoveAcentos(s)); };
    QString &texto = descricoes.at(std::size_t(indice));
    const QString antes = FRemoveEspacosDuplos(texto);
    texto = limpa(texto);
    if (texto == antes)
        return std::nullopt;
    if (todas)
        for (std::size_t i = 0; i < descricoes.size(); ++i)
            if (int(i) != indice)
                descricoes[i] = limpa(descricoes[i]);
    return shell::Aviso{
        TipoMensagem::Aviso,
        QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo na descrição do produto:\r") +
            FCaracteresProibidosDescricao() +
            QStringLiteral(
                "\r\rSe na descrição do produto houver algum dos caracteres citados acima, os mesmos "
                "serão removidos antes da gravação dos dados.")};
}

// ---- field checks

QString FCodigoProdutoDigitado(const QString &codigo, int esquemaCodigo, const QString &codEmpresa)
{
    QString c = shell::FZeroEsquerda(codigo, 6);
    if (esquemaCodigo == CodigoFilial)
        c = shell::FZeroEsquerda(codEmpresa, 2) + c.mid(2);
    else if (esquemaCodigo == CodigoFilialUmDigito)
        c = shell::FZeroEsquerda(codEmpresa, 2).mid(1, 1) + c.mid(1);
    return c;
}

ResultadoCodigo CodProdExit2(db::Conexao &conexao, const ParametrosProduto &p, const QString &modo,
                             QString &codigo)
{
    ResultadoCodigo r;
    if (codigo.trimmed().isEmpty()) {
        r.resultado = recusaDoProduto(shell::kMsgCodigoEmBrancoPonto, QStringLiteral("CodProd"));
        return r;
    }
    codigo = FCodigoProdutoDigitado(codigo, p.esquemaCodigo, p.codEmpresa);
    r.encontrado = existe(conexao, "PRODUTO", "CODPROD", codigo);
    if (!r.encontrado) {
        if (modo != u"I") {
            r.resultado = recusaDoProduto(shell::kMsgCodigoNaoCadastradoPonto, QStringLiteral("CodProd"));
            codigo.clear();
        }
        return r;
    }
    if (modo == u"I" && p.esquemaCodigo == CodigoDigitado) {
        r.resultado = recusaDoProduto(kMsgCodigoJaCadastradoPonto, QStringLiteral("CodProd"));
        codigo.clear();
    }
    return r;
}

shell::Recusa TipoProdExit2(QString &tipoProd)
{
    static const QStringList validos{QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("I"),
                                     QStringLiteral("S")};
    if (!validos.contains(tipoProd.trimmed())) {
        tipoProd.clear();
        return recusaDoProduto(
            QStringLiteral("Indicador de produção inválido.\rSelecione (T)erceiros, (P)rópria, "
                           "(S)erviço ou (I)mportado."),
            QStringLiteral("TipoProd"));
    }
    tipoProd = tipoProd.trimmed();
    return {};
}

shell::Recusa CodGrupoExit2(db::Conexao &conexao, const ParametrosProduto &p, QString &codGrupo)
{
    if (codGrupo.trimmed().isEmpty()) {
        if (p.usaECommerce)
            return recusaDoProduto(QStringLiteral("Código de grupo não pode ficar em branco."),
                                   QStringLiteral("CodGrupo"));
        return {};
    }
    codGrupo = shell::FZeroEsquerda(codGrupo, 3);
    if (!existe(conexao, "GRUPROD", "CODGRUPO", codGrupo)) {
        codGrupo.clear();
        return recusaDoProduto(QStringLiteral("Grupo não cadastrado."), QStringLiteral("CodGrupo"));
    }
    return {};
}

shell::Recusa CodSubGrupoExit2(db::Conexao &conexao, const QString &codGrupo, QString &codSubGrupo)
{
    if (codSubGrupo.trimmed().isEmpty())
        return {};
    codSubGrupo = shell::FZeroEsquerda(codSubGrupo, 3);
    const bool achou =
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM SUBGRUP WHERE CODGRUPO = :PGRUPO AND "
                                       "CODSUBGRUPO = :PSUB"),
                        {{QStringLiteral("PGRUPO"), codGrupo}, {QStringLiteral("PSUB"), codSubGrupo}})
             .vazio();
    if (!achou) {
        codSubGrupo.clear();
        return recusaDoProduto(produtos::kMsgSubgrupoNaoCadastradoGrupo, QStringLiteral("CodSubGrupo"));
    }
    return {};
}

shell::Recusa DescricaoExit2(const QString &descricao)
{
    if (descricao.trimmed().isEmpty())
        return recusaDoProduto(shell::kMsgDescricaoEmBrancoPonto, QStringLiteral("Descricao"));
    return {};
}

namespace {

shell::Recusa unidade(QString &u, const QString &campo, const QString &branco, const QString &curta)
{
    u = FNormalizaEspacos(u);
    if (u.isEmpty())
        return recusaDoProduto(branco, campo);
    if (u.size() < 2)
        return recusaDoProduto(curta, campo, TipoMensagem::Informacao).comTitulo(kAlerta);
    return {};
}

} // namespace

shell::Recusa UnidadeEntExit2(QString &u)
{
    return unidade(u, QStringLiteral("UnidadeEnt"),
                   QStringLiteral("Unidade de entrada não pode ficar em branco."),
                   QStringLiteral("Unidade de entrada não pode ter menos de 2 caracteres."));
}

shell::Recusa UnidadeSaidaExit2(QString &u)
{
    return unidade(u, QStringLiteral("UnidadeSaida"),
                   QStringLiteral("Unidade de saida não pode ficar em branco."),
                   QStringLiteral("Unidade de saída não pode ter menos de 2 caracteres."));
}

shell::Recusa MultDivideExit2(const QString &unidadeEnt, const QString &unidadeSaida, QString &multDivide)
{
    if (FNormalizaEspacos(unidadeEnt) == FNormalizaEspacos(unidadeSaida))
        return {};
    const QString m = multDivide.trimmed().toUpper();
    if (m.isEmpty())
        return recusaDoProduto(QStringLiteral("Campo multiplica/divide não pode ficar em branco."),
                               QStringLiteral("MultDivide"));
    if (m != u"M" && m != u"D")
        return recusaDoProduto(produtos::kMsgFatorMultiplicaOuDivide, QStringLiteral("MultDivide"));
    multDivide = m;
    return {};
}

shell::Recusa FValidaFatorConversao(bool habilitado, const std::optional<Decimal> &fator)
{
    if (habilitado && (!fator || shell::FArredonda(5, *fator).zero()))
        return recusaDoProduto(QStringLiteral("Fator de Conversão não pode ficar em branco."),
                               QStringLiteral("FatorConversao"));
    return {};
}

shell::Recusa FValidaMensagem(db::Conexao &conexao, QString &codMensagem, const QString &campo)
{
    if (codMensagem.trimmed().isEmpty())
        return {};
    codMensagem = shell::FZeroEsquerda(codMensagem, 3);
    if (!existe(conexao, "TABMENS", "CODMENSAGEM", codMensagem))
        return recusaDoProduto(QStringLiteral("Mensagem não cadastrada."), campo, TipoMensagem::Aviso,
                               PaginaTributarios, SubpaginaPrincipais);
    return {};
}

shell::Recusa FValidaPreco(const ParametrosProduto &p, int n, std::array<Decimal, 4> &precos,
                           bool aceitaPrecoZero)
{
    Decimal &preco = precos.at(std::size_t(n - 1));
    const QString campo = n == 1 ? QStringLiteral("Preco") : QStringLiteral("Preco%1").arg(n);
    auto recusa = [&](const QString &texto) {
        preco = Decimal();
        return recusaDoProduto(texto, campo, TipoMensagem::Informacao, PaginaPrecos);
    };
    if (p.usaECommerce && n == 1) {
        if (!positivo(preco))
            return recusa(produtos::kMsgPrecoPorZero);
        if (positivo(precos[1]) && preco > precos[1])
            return recusa(produtos::kMsgPreco1MaiorQuePreco2);
    }
    if (p.usaECommerce && n == 2 && !positivo(preco))
        return recusa(produtos::kMsgPrecoCheioZero);
    if (aceitaPrecoZero || positivo(preco))
        return {};
    const QString nome = n == 1 ? QString() : QStringLiteral(" %1").arg(n);
    const QString &modo = p.precoProduto.at(std::size_t(n - 1));
    if (modo == u"0")
        return recusa(QStringLiteral("Preço de venda%1 não pode ser zero.").arg(nome));
    RV r;
    if (modo == u"1")
        r.avisos.push_back(
            {TipoMensagem::Informacao, QStringLiteral("Atenção: Preço de venda%1 é zero.").arg(nome)});
    return r;
}

shell::Recusa FValidaPrecoMaxVenda(const ParametrosProduto &p, bool habilitado, const Decimal &maximo,
                                   const std::array<Decimal, 4> &precos, int tipoLista)
{
    if (habilitado && positivo(maximo))
        for (const Decimal &preco : precos)
            if (maximo < preco)
                return recusaDoProduto(
                    QStringLiteral(
                        "O preço máximo de venda não pode ser inferior aos preços de venda do produto."),
                    QStringLiteral("PrecoMaxVenda"), TipoMensagem::Aviso, PaginaPrecos);
    RV r;
    if (p.usaNFe && tipoLista != 0 && maximo.zero())
        r.avisos.push_back(
            {TipoMensagem::Aviso, QStringLiteral("O preço máximo de venda não foi informado.")});
    return r;
}

shell::Recusa FValidaControleReceituario(bool visivel, QString &valor)
{
    if (!visivel)
        return {};
    const QString v = valor.trimmed().toUpper();
    if (v.isEmpty())
        return recusaDoProduto(QStringLiteral("Controle de Receituário não pode ficar em branco."),
                               QStringLiteral("ControleReceituario"));
    if (v != u"S" && v != u"N") {
        valor.clear();
        return recusaDoProduto(
            QStringLiteral("Para informar o Controle de Receituário do Produto, \rdigite <S> - Para "
                           "Sim ou <N> - Para Não."),
            QStringLiteral("ControleReceituario"));
    }
    valor = v;
    return {};
}

shell::Recusa FValidaGenero(const QString &codGenero)
{
    const QString g = codGenero.trimmed();
    if (g.isEmpty())
        return {};
    bool ok = false;
    g.toInt(&ok);
    if (!ok)
        return recusaDoProduto(QStringLiteral("Campo Cód. Gênero inválido."), QStringLiteral("CodGeneroItem"),
                               TipoMensagem::Informacao, PaginaTributarios, SubpaginaPrincipais);
    return {};
}

shell::Recusa FValidaVolume(db::Conexao &conexao, QString &codVolume)
{
    QString v = codVolume.trimmed();
    if (v.isEmpty())
        return {};
    bool inteiro = false;
    v.toInt(&inteiro);
    if (inteiro)
        v = shell::FZeroEsquerda(v, 3);
    codVolume = v;
    if (!existe(conexao, "VOLUMES", "CODVOLUME", v)) {
        codVolume.clear();
        return recusaDoProduto(QStringLiteral("Volume não cadastrado."), QStringLiteral("CodVolume"),
                               TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    return {};
}

shell::Recusa FValidaTipoServico(db::Conexao &conexao, QString &codTipoServico)
{
    const QString t = codTipoServico.trimmed();
    if (t.isEmpty() || existe(conexao, "CLASTIPOSERVICO", "CODTIPOSERVICO", t))
        return {};
    codTipoServico.clear();
    return recusaDoProduto(QStringLiteral("Código da classificação do tipo de serviço não encontrado."),
                           QStringLiteral("CodTipoServico"));
}

shell::Recusa TipoServico(const ParametrosProduto &p, const QString &tipoProd, const QString &codTipoServico)
{
    if (p.usaNFe && tipoProd == u"S" && codTipoServico.trimmed().isEmpty())
        return recusaDoProduto(QStringLiteral("O campo Tipo Serviço não pode ficar em branco."),
                               QStringLiteral("CodTipoServico"), TipoMensagem::Informacao,
                               PaginaDadosIniciais)
            .comTitulo(kAlerta);
    return {};
}

shell::Recusa FValidaInicioPromocao(const QString &texto, const QDate &hoje, int anoBase)
{
    if (!texto.contains(QRegularExpression(QStringLiteral("\\d"))))
        return {};
    shell::ResultadoData r =
        shell::validaData(texto, QStringLiteral("Data de inicio da promoção"), hoje, anoBase);
    if (r.ok())
        return r.recusa; // the suspicious-year warning, if any
    r.recusa.campo = QStringLiteral("DataIniPromocao");
    r.recusa.pagina = PaginaPrecos;
    return r.recusa;
}

shell::Recusa FValidaPeriodoPromocao(const std::optional<QDate> &inicio, const std::optional<QDate> &fim)
{
    if (!inicio)
        return {};
    if (!fim)
        return recusaDoProduto(
            QStringLiteral("A data final do período de preço promocional, não pode ficar em branco."),
            QStringLiteral("DataFimPromocao"), TipoMensagem::Aviso, PaginaPrecos);
    if (*inicio > *fim)
        return recusaDoProduto(QStringLiteral("A data inicial não pode ser maior que a data final."),
                               QStringLiteral("DataIniPromocao"), TipoMensagem::Aviso, PaginaPrecos);
    return {};
}

// ---- tax data

shell::Recusa CTExit2(db::Conexao &conexao, QString &codTribut)
{
    const QString campo = QStringLiteral("CodTribut00");
    if (codTribut.trimmed().isEmpty())
        return recusaDoProduto(QStringLiteral("Código tributário não pode ficar em branco."), campo,
                               TipoMensagem::Aviso, PaginaTributarios, SubpaginaPrincipais);
    codTribut = shell::FZeroEsquerda(codTribut, 3);
    if (!existe(conexao, "CST", "CODTRIBUT", codTribut)) {
        codTribut.clear();
        return recusaDoProduto(QStringLiteral("Código tributário não cadastrado."), campo,
                               TipoMensagem::Aviso, PaginaTributarios, SubpaginaPrincipais);
    }
    return {};
}

shell::Recusa FValidaCst000(const ConjuntoIcms &c)
{
    if (c.cst.trimmed() != u"000")
        return {};
    if (!positivo(c.aliquota))
        return recusaDoProduto(
            QStringLiteral("Para o código de CST 000 a alíquota de Icms deve ser maior que zero."),
            c.campoAliquota, TipoMensagem::Informacao, PaginaTributarios, SubpaginaPrincipais);
    if (!positivo(c.base))
        return recusaDoProduto(
            QStringLiteral("Para o código de CST 000 a Base Icms deve ser maior que zero."), c.campoBase,
            TipoMensagem::Informacao, PaginaTributarios, SubpaginaPrincipais);
    return {};
}

shell::Recusa FValidaCst060(const QString &cst, bool subsTrib)
{
    if (cst.trimmed() != u"060" || subsTrib)
        return {};
    return recusaDoProduto(
        QStringLiteral("Produto com código de CST 060 deve ser marcado como substituição tributária."),
        QStringLiteral("SubsTrib"), TipoMensagem::Informacao, PaginaTributarios, SubpaginaPrincipais);
}

shell::Recusa FValidaCstIcms(const ParametrosProduto &p, const std::vector<ConjuntoIcms> &conjuntos,
                             bool subsTrib)
{
    if (conjuntos.empty())
        return {};
    const ConjuntoIcms &c00 = conjuntos.front();
    const QString cst = c00.cst.trimmed();
    if (cst == u"000") {
        RV r = FValidaCst000(c00);
        if (r.recusada())
            return r;
        if (subsTrib)
            return recusaDoProduto(
                QStringLiteral("Código de CST 000 não compatível com substituição tributária."), c00.campoCst,
                TipoMensagem::Informacao, PaginaTributarios, SubpaginaPrincipais);
    }
    if (RV r = FValidaCst060(cst, subsTrib); r.recusada())
        return r;
    if (p.icmsPorRegiao)
        for (std::size_t i = 1; i < conjuntos.size(); ++i) {
            RV r = FValidaCst000(conjuntos[i]);
            if (r.recusada())
                return r;
        }
    return {};
}

std::vector<ConjuntoIcms> FConjuntosIcms(const std::function<QString(const QString &)> &texto,
                                         const std::function<Decimal(const QString &)> &numero)
{
    std::vector<ConjuntoIcms> v;
    auto conjunto = [&](const QString &sufixo, const QString &controle) {
        v.push_back({texto(QStringLiteral("CODTRIBUT") + sufixo), numero(QStringLiteral("ALIQICMS") + sufixo),
                     numero(QStringLiteral("BASEICMS") + sufixo), QStringLiteral("AliqIcms") + controle,
                     QStringLiteral("BaseIcms") + controle, QStringLiteral("CodTribut") + controle});
    };
    // PRODUTO names the region sets ALIQICMSREGnn but their CST CODTRIBUTnn.
    for (const char *reg : {"00", "01", "02", "03"}) {
        const QString r = QLatin1String(reg);
        v.push_back({texto(QStringLiteral("CODTRIBUT") + r), numero(QStringLiteral("ALIQICMSREG") + r),
                     numero(QStringLiteral("BASEICMSREG") + r), QStringLiteral("AliqIcmsReg") + r,
                     QStringLiteral("BaseIcmsReg") + r, QStringLiteral("CodTribut") + r});
    }
    conjunto(QStringLiteral("DIVERSOS"), QStringLiteral("Diversos"));
    conjunto(QStringLiteral("DIVERSOS2"), QStringLiteral("Diversos2"));
    return v;
}

shell::Recusa FValidaSegmento(db::Conexao &conexao, QString &codSegmento, const QString &campo,
                              const QString &subpagina)
{
    if (codSegmento.trimmed().isEmpty())
        return {};
    codSegmento = shell::FZeroEsquerda(codSegmento, 3);
    if (!existe(conexao, "CADSEGM", "CODSEGMENTO", codSegmento))
        return recusaDoProduto(QStringLiteral("Segmento não cadastrado."), campo, TipoMensagem::Aviso,
                               PaginaTributarios, subpagina);
    return {};
}

shell::Recusa FValidaPercIVA(Decimal &percIva)
{
    if (percIva > Decimal(100)) {
        percIva = Decimal();
        return recusaDoProduto(QStringLiteral("Percentual de IVA não pode ser maior que 100%"),
                               QStringLiteral("PercIVA"), TipoMensagem::Aviso, PaginaTributarios,
                               SubpaginaPrincipais);
    }
    return {};
}

bool FExisteCFOP(db::Conexao &conexao, const QString &cfop)
{
    if (cfop.isEmpty() || cfop.size() > 4)
        return false;
    return cadastros::FCfopCadastrado(conexao, cfop);
}

shell::Recusa FValidaCFOP(db::Conexao &conexao, const QString &cfop, bool dentroUF)
{
    const QString c = cfop.trimmed();
    const QString campo = dentroUF ? QStringLiteral("CFOPDentroUF") : QStringLiteral("CFOPForaUF");
    if (!FExisteCFOP(conexao, c))
        return recusaDoProduto(
            QStringLiteral("A Natureza de Operação \"") + c +
                QStringLiteral("\" não está cadastrada, por isso não pode ser utilizada. \rFavor "
                               "utilizar uma natureza de operação que já esteja cadastrada."),
            campo, TipoMensagem::Aviso, PaginaTributarios, SubpaginaOutros);
    if (!c.startsWith(dentroUF ? u'5' : u'6'))
        return recusaDoProduto(dentroUF
                                   ? QStringLiteral("CFOP para dentro do estado, o campo deve começar com 5.")
                                   : QStringLiteral("CFOP para fora do estado, o campo deve começar com 6."),
                               campo, TipoMensagem::Aviso, PaginaTributarios, SubpaginaOutros);
    return {};
}

// ---- PIS/COFINS and CSOSN

shell::Recusa FValidaCstAliquota(bool cstHabilitado, const QString &cst, Decimal &aliquota,
                                 const QString &nome)
{
    const QString c = cst.trimmed();
    const QString campoCst = nome == u"PIS" ? QStringLiteral("CstPis") : QStringLiteral("CstCofins");
    const QString campoAliq = nome == u"PIS" ? QStringLiteral("AliqPis") : QStringLiteral("AliqCofins");
    if (cstHabilitado && c.isEmpty() && positivo(aliquota))
        return recusaDoProduto(QStringLiteral("Informe o CST de %1 não cumulativo.").arg(nome), campoCst,
                               TipoMensagem::Aviso, PaginaTributarios);
    static const QStringList zerados = QStringLiteral("03/04/06/07/08/09/99").split(u'/');
    if (!c.isEmpty() && zerados.contains(c) && positivo(aliquota)) {
        aliquota = Decimal();
        return recusaDoProduto(QStringLiteral("Para o CST informado a alíquota deve ser zero."), campoCst,
                               TipoMensagem::Aviso, PaginaTributarios);
    }
    if (aliquota.negativo()) {
        aliquota = Decimal();
        return recusaDoProduto(QStringLiteral("Alíquota de %1 não pode ser menor que zero.").arg(nome),
                               campoAliq, TipoMensagem::Aviso, PaginaTributarios);
    }
    return {};
}

shell::Recusa FValidaParPisCofins(const PisCofins &pc)
{
    const QString pis = pc.cstPis.trimmed(), cofins = pc.cstCofins.trimmed();
    auto recusa = [](const QString &texto, const QString &campo) {
        return recusaDoProduto(texto, campo, TipoMensagem::Aviso, PaginaTributarios, SubpaginaPrincipais);
    };
    if (!pis.isEmpty() && cofins.isEmpty() && !pc.cofinsSt)
        return recusa(QStringLiteral("Favor preencher o CST da COFINS."), QStringLiteral("CstCofins"));
    if (!cofins.isEmpty() && pis.isEmpty() && !pc.pisSt)
        return recusa(QStringLiteral("Favor preencher o CST do PIS."), QStringLiteral("CstPis"));
    const QStringList tributados{QStringLiteral("01"), QStringLiteral("02")};
    if (tributados.contains(pis) && pc.aliqPis.zero())
        return recusa(QStringLiteral("A aliquota do PIS deve ser maior que zero."),
                      QStringLiteral("AliqPis"));
    if (tributados.contains(cofins) && pc.aliqCofins.zero())
        return recusa(QStringLiteral("A alíquota da COFINS deve ser maior que zero."),
                      QStringLiteral("AliqCofins"));
    return {};
}

void PAplicaSt(bool marcado, QString &cst, Decimal &aliquota)
{
    if (marcado) {
        aliquota = Decimal();
        cst = QStringLiteral("99");
    } else {
        cst.clear();
    }
}

shell::Recusa FValidaCsosn(db::Conexao &conexao, const ParametrosProduto &p, QString &codCsosn)
{
    const QString campo = QStringLiteral("CodCsosn");
    if (codCsosn.trimmed().isEmpty()) {
        if (p.exigeCsosn)
            return recusaDoProduto(QStringLiteral("O campo CSOSN não pode ficar em branco."), campo,
                                   TipoMensagem::Aviso, PaginaTributarios, SubpaginaPrincipais);
        return {};
    }
    codCsosn = shell::FZeroEsquerda(codCsosn, 4);
    if (!TCSOSNDao(conexao).FExisteCsosn(codCsosn)) {
        codCsosn.clear();
        return recusaDoProduto(QStringLiteral("Código de CSOSN não cadastrado."), campo, TipoMensagem::Aviso,
                               PaginaTributarios, SubpaginaPrincipais);
    }
    return {};
}

// ---- service data and family

bool FListaServicoVisivel(int prefeitura)
{
    return prefeitura != 1 && prefeitura != 3;
}

QString FRotuloAtividade(int prefeitura)
{
    return prefeitura == 1 ? QStringLiteral("Código Serviço") : QStringLiteral("CNAE");
}

shell::Recusa FValidaAtividadeServico(const ParametrosProduto &p, const QString &atividade,
                                      const QString &listaServico)
{
    const QString campo = QStringLiteral("CodigoAtividadeNFSe");
    if (atividade.trimmed().isEmpty() && listaServico.trimmed().isEmpty())
        return recusaDoProduto(QStringLiteral("Atividade NFS-e não pode ficar em branco."), campo,
                               TipoMensagem::Aviso, PaginaDadosIniciais);
    if (listaServico.trimmed() == u"0" && (p.prefeitura == 0 || p.prefeitura == 2))
        return recusaDoProduto(
            QStringLiteral("Na lista de serviço, em Atividade NFS-e, não pode ter valor zero."),
            QStringLiteral("CodigoListaServicoNFSe"), TipoMensagem::Aviso, PaginaDadosIniciais);
    return {};
}

shell::Recusa FValidaAtividadeNFSe(db::Conexao &conexao, bool visivel, QString &atividade, bool focoNaLista)
{
    if (!visivel)
        return {};
    const QString campo = QStringLiteral("CodigoAtividadeNFSe");
    const QString a = atividade.trimmed();
    if (a.isEmpty()) {
        if (focoNaLista)
            return recusaDoProduto({}, QStringLiteral("MostraAtividadeNfse"));
        return recusaDoProduto(QStringLiteral("Informe o código de atividade para o serviço."), campo,
                               TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    if (a.size() > 20 || !existe(conexao, "LISTASERVICOSNFSE", "CODIGOATIVIDADE", a)) {
        atividade.clear();
        return recusaDoProduto(QStringLiteral("Código de atividade não cadastrado."), campo,
                               TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    return {};
}

shell::Recusa FValidaListaServicoNFSe(db::Conexao &conexao, bool visivel, const QString &atividade,
                                      QString &listaServico, bool focoNaLista)
{
    if (!visivel)
        return {};
    const QString campo = QStringLiteral("CodigoListaServicoNFSe");
    const QString l = listaServico.trimmed();
    if (l.isEmpty()) {
        if (focoNaLista)
            return recusaDoProduto({}, QStringLiteral("MostraListaServicosNfse"));
        return recusaDoProduto(QStringLiteral("Informe o código da lista de serviços."), campo,
                               TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    const QString a = atividade.trimmed();
    if (a.isEmpty())
        return recusaDoProduto(
            QStringLiteral("Informe o CNAE antes de informar o código da lista de serviços."),
            QStringLiteral("CodigoAtividadeNFSe"), TipoMensagem::Aviso, PaginaDadosIniciais);
    const bool par =
        a.size() <= 20 && l.size() <= 20 &&
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 CODIGOLISTASERVICO FROM LISTASERVICOSNFSE WHERE "
                                       "CODIGOATIVIDADE = :PATIVIDADE AND CODIGOLISTASERVICO = :PLISTA"),
                        {{QStringLiteral("PATIVIDADE"), a}, {QStringLiteral("PLISTA"), l}})
             .vazio();
    if (!par) {
        listaServico.clear();
        return recusaDoProduto(
            QStringLiteral("Código de lista de serviços não cadastrado para a atividade informada."), campo,
            TipoMensagem::Aviso, PaginaDadosIniciais);
    }
    return {};
}

std::vector<std::pair<QString, QString>> PCarregaListaServicos(db::Conexao &conexao, const QString &atividade)
{
    std::vector<std::pair<QString, QString>> v;
    const QString a = atividade.trimmed();
    if (a.isEmpty() || a.size() > 20)
        return v;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODIGOLISTASERVICO, DESCRICAOLISTASERVICO FROM LISTASERVICOSNFSE "
                       "WHERE CODIGOATIVIDADE = :PATIVIDADE ORDER BY CODIGOLISTASERVICO"),
        {{QStringLiteral("PATIVIDADE"), a}});
    for (const db::Linha &l : r)
        v.emplace_back(l.texto(u"CODIGOLISTASERVICO"), l.texto(u"DESCRICAOLISTASERVICO"));
    return v;
}

shell::Recusa FValidaFamilia(db::Conexao &conexao, const ParametrosProduto &p, bool habilitado,
                             QString &codFamilia, bool focoNaLista)
{
    const QString campo = QStringLiteral("CodFamilia");
    if (habilitado && !codFamilia.trimmed().isEmpty()) {
        codFamilia = shell::FZeroEsquerda(codFamilia, 2);
        if (!existe(conexao, "FAMILIA", "CODIGO", codFamilia)) {
            codFamilia.clear();
            return recusaDoProduto(QStringLiteral("Família não cadastrada."), campo);
        }
        return {};
    }
    if (p.modoOtica && !focoNaLista) {
        codFamilia.clear();
        return recusaDoProduto(QStringLiteral("O campo família não pode ficar em branco."), campo);
    }
    return {};
}

} // namespace produtos
