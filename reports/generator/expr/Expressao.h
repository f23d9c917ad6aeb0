#pragma once
// The typed formula language of the user-defined reports: a text is built into a tree of nodes
// (FCriaExpressao) that is then read through five accessors. Callers build a fresh tree for each
// row: data fields enter, through the caller's resolver, as constants holding the row's values.
// Headless; the only shared state is PaginaRelatorio.

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace relatorios::expr {

// Type codes; their order is the order of FTipoComum and FPodeLerComo.
enum Tipo : int
{
    tTexto = 0,
    tDataHora = 1,
    tReal = 2,
    tInteiro = 3,
    tLogico = 4
};
QString FNomeTipo(int tipo);
// The lower code of the two: Texto with anything is Texto, Real with Inteiro is Real.
int FTipoComum(int a, int b);
// A node of type `de` can be read as `como` when its code is not lower.
bool FPodeLerComo(int de, int como);

// Operator codes, in the order of their names in messages.
enum Operador : int
{
    opNot,
    opExp,
    opMult,
    opDiv,
    opDivInteira,
    opResto,
    opE,
    opShl,
    opShr,
    opMais,
    opMenos,
    opOu,
    opXor,
    opIgual,
    opDiferente,
    opMenor,
    opMaior,
    opMenorIgual,
    opMaiorIgual
};
QString FNomeOperador(int op);

// The language's only error: building and reading refuse with one of these.
class EExpression : public std::exception
{
public:
    explicit EExpression(QString mensagem);
    const QString &mensagem() const { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// The page being printed, set by the report printing; PAGINA reads it when it is read, so a field
// computed with one record and printed later shows the page it prints on.
inline int PaginaRelatorio = 0;

class TExpression
{
public:
    virtual ~TExpression() = default;
    TExpression(const TExpression &) = delete;
    TExpression &operator=(const TExpression &) = delete;

    virtual QString FComoTexto();
    virtual double FComoDataHora();
    virtual double FComoReal();
    virtual std::int32_t FComoInteiro();
    virtual bool FComoLogico();
    virtual int FTipoExpressao() = 0;
    virtual bool FNulo() { return m_nulo; }
    virtual void PDefineNulo(bool valor) { m_nulo = valor; }
    void PAnula() { PDefineNulo(true); }

    // Levels of nodes below and including this one: the builder refuses trees deeper than it
    // can read without exhausting the stack.
    int FAltura() const { return m_altura; }

protected:
    TExpression() = default;
    bool m_nulo = true;
    int m_altura = 1;
    friend class Construtor;
};

using PExpressao = std::unique_ptr<TExpression>;

// The arguments of a call, owned by the call.
class TParameterList
{
public:
    void PAdiciona(PExpressao no) { m_itens.push_back(std::move(no)); }
    int FQtde() const { return static_cast<int>(m_itens.size()); }
    TExpression *FItem(int i) const { return m_itens[static_cast<std::size_t>(i)].get(); }

private:
    std::vector<PExpressao> m_itens;
};
using PParametros = std::unique_ptr<TParameterList>;

class TStringLiteral : public TExpression
{
public:
    explicit TStringLiteral(QString valor);
    QString FComoTexto() override;
    double FComoDataHora() override;
    int FTipoExpressao() override { return tTexto; }

private:
    QString m_valor;
};

class TDateTimeLiteral : public TExpression
{
public:
    explicit TDateTimeLiteral(double valor);
    double FComoDataHora() override;
    double FComoReal() override;
    std::int32_t FComoInteiro() override { return 0; }
    int FTipoExpressao() override { return tDataHora; }

private:
    double m_valor;
};

class TFloatLiteral : public TExpression
{
public:
    explicit TFloatLiteral(double valor);
    double FComoDataHora() override;
    double FComoReal() override;
    int FTipoExpressao() override { return tReal; }

private:
    double m_valor;
};

class TIntegerLiteral : public TExpression
{
public:
    explicit TIntegerLiteral(std::int32_t valor);
    double FComoDataHora() override;
    double FComoReal() override;
    std::int32_t FComoInteiro() override;
    int FTipoExpressao() override { return tInteiro; }

private:
    std::int32_t m_valor;
};

// PAGINA: the page counter as it stands when the node is read.
class TPaginaRelatorio : public TExpression
{
public:
    TPaginaRelatorio() { m_nulo = false; }
    double FComoDataHora() override { return PaginaRelatorio; }
    double FComoReal() override { return PaginaRelatorio; }
    std::int32_t FComoInteiro() override { return PaginaRelatorio; }
    int FTipoExpressao() override { return tInteiro; }
};

class TBooleanLiteral : public TExpression
{
public:
    explicit TBooleanLiteral(bool valor);
    bool FComoLogico() override;
    int FTipoExpressao() override { return tLogico; }

private:
    bool m_valor;
};

// The type of an operator applied to a type; refuses a pair the language excludes.
int FTipoResultado(int op, int tipo);

class TUnaryOp : public TExpression
{
public:
    TUnaryOp(int op, PExpressao operando);
    double FComoReal() override;
    std::int32_t FComoInteiro() override;
    bool FComoLogico() override;
    int FTipoExpressao() override;

private:
    int m_op;
    PExpressao m_operando;
    int m_tipoOperando;
};

class TBinaryOp : public TExpression
{
public:
    TBinaryOp(int op, PExpressao esquerdo, PExpressao direito);
    QString FComoTexto() override;
    double FComoDataHora() override;
    double FComoReal() override;
    std::int32_t FComoInteiro() override;
    bool FComoLogico() override;
    int FTipoExpressao() override;

private:
    int m_op;
    PExpressao m_esq, m_dir;
    int m_tipoComum;
};

class TRelationalOp : public TExpression
{
public:
    TRelationalOp(int op, PExpressao esquerdo, PExpressao direito);
    QString FComoTexto() override;
    double FComoDataHora() override;
    double FComoReal() override;
    std::int32_t FComoInteiro() override;
    bool FComoLogico() override;
    int FTipoExpressao() override { return tLogico; }
    bool FNulo() override { return false; }

private:
    int m_op;
    PExpressao m_esq, m_dir;
};

// A call by name: its argument list (none when written without parentheses).
class TFunction : public TExpression
{
public:
    TExpression *FParametro(int i) const { return m_parametros->FItem(i); }
    int FQtdeParametros() const { return m_parametros ? m_parametros->FQtde() : 0; }

protected:
    explicit TFunction(PParametros parametros);
    PParametros m_parametros;
};

// A row of GREL_FUNCOES as the builder reads it.
struct FuncaoUsuario
{
    QString tipoParam;
    QString formula;
};

// The user functions a build may call: found by the exact (upper-case) name.
class IFuncoesUsuario
{
public:
    virtual ~IFuncoesUsuario() = default;
    virtual std::optional<FuncaoUsuario> FLocaliza(const QString &nome) const = 0;
};

// The caller's names: the upper-cased name and its argument list (null without parentheses; the
// resolver may take it over) give a new node, or null when the name is not the caller's.
using TFuncaoIdentificador = std::function<PExpressao(const QString &nome, PParametros &argumentos)>;

// Builds the whole text, or throws EExpression "Erro ao interpretar a expressão <texto>:\r<why>".
// Errors of reading are thrown later, as they are.
PExpressao FCriaExpressao(const QString &texto, const IFuncoesUsuario *funcoes = nullptr,
                          const TFuncaoIdentificador &identificador = {});

// A number as the language writes it: up to 15 significant digits, the system decimal separator.
QString FTextoNumero(double valor);
// A date-time (days from 30/12/1899) as dd/mm/yyyy, then hh:mm:ss unless it is midnight.
QString FTextoDataHora(double valor);
// Today at 00:00 and now, as date-times of the language.
double FHoje();
double FAgora();

// The built-in functions (SE, the casts, the mathematical and text functions); null for other names.
PExpressao FFuncaoPadrao(const QString &nome, PParametros &argumentos);

// A non-empty text of the digits 0 to 9 only.
bool FSomenteDigitos(const QString &texto);

} // namespace relatorios::expr
